#pragma once

#include "server/backend/refusal.h"
#include "server/backend/world.h"

namespace fizzwick::server {

/// The numbers are stored.
enum class DataArea {
    /// The player reads and writes it.
    User = 0,
    /// The player reads it.
    ReadOnly = 1,
    /// The server's own notes.
    Internal = 2,
};

/// One player's account, for the length of a transaction.
class Player {
public:
    Player(World& inWorld, std::string playerId);

    std::optional<std::string> Read(DataArea area, std::string_view key) const;
    void Write(DataArea area, std::string_view key, std::string_view value, bool isPublic = false);

    /// One of the server's notes on the player: a record with a `kKey`, which has its defaults until it is saved.
    template <class Note>
    Note Load() const {
        const std::optional<std::string> text = Read(DataArea::Internal, Note::kKey);
        return text ? ReadJson<Note>(*text) : Note{};
    }

    template <class Note>
    void Save(const Note& note) {
        Write(DataArea::Internal, Note::kKey, WriteJson(note));
    }

    bool HasTag(std::string_view tag) const;
    void SetTag(std::string_view tag, bool present);

    bool IsDeveloper() const;
    void MakeDeveloper();

    World& world;
    Store& store;
    const Content& content;
    const std::string id;
    /// The same moment for the whole transaction.
    const UnixTime now;
};

}  // namespace fizzwick::server
