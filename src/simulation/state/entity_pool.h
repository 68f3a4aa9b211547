/*
 * Hands out slots from a fixed array and takes them back, so that entities refer to each other by
 * index and a pool can be copied as plain memory. Create moves a slot to the head of the used
 * list, Free moves it to the head of the freed list, and both raise its version, which Get
 * compares with the handle's. All walks the used list through Next.
 */
#pragma once

// Fixed slots for one kind of entity, linked into a list of the used ones and a list of the freed ones.

#include <iterator>
#include <utility>

#include "simulation/state/entity.h"

namespace fizzwick::Simulation {

struct EntityCollectionHeader {
    int32_t FreePtr = EntityHeader::kNoSlot;
    int32_t UsedPtr = EntityHeader::kNoSlot;
    /// How many slots have ever been used.
    int32_t Count = 0;

    void Describe(auto& field) {
        field("Count", Count);
        field("FreePtr", FreePtr);
        field("UsedPtr", UsedPtr);
    }
};

/// Walks the live entities of a pool, newest first. Entities may be created and destroyed during the walk.
template <class T>
class EntityIterator {
public:
    using value_type = std::remove_const_t<T>;
    using difference_type = std::ptrdiff_t;

    EntityIterator() = default;
    EntityIterator(T* slots, int head, bool excludeCulled)
        : slots_(slots), mask_(kActive | kDestroyPending | (excludeCulled ? kCulled : 0)) {
        Seek(head);
    }

    EntityIterator begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }

    T& operator*() const { return slots_[index_]; }
    bool operator==(std::default_sentinel_t) const { return index_ == EntityHeader::kNoSlot; }

    EntityIterator& operator++() {
        Seek(slots_[index_].Header.Next);
        return *this;
    }

    void operator++(int) { ++*this; }

private:
    // Skips what the mask rules out. With Flags at kActive and kCulled, 5, the mask 3 leaves 1 and
    // the entity is visited; with excludeCulled the mask is 7, leaves 5, and it is passed over. An
    // entity marked kDestroyPending is skipped too but stays linked, so a walk that stands on it
    // still finds the rest.
    void Seek(int index) {
        while (index != EntityHeader::kNoSlot && (slots_[index].Header.Flags & mask_) != kActive) {
            index = slots_[index].Header.Next;
        }
        index_ = index;
    }

    T* slots_ = nullptr;
    int32_t mask_ = 0;
    int index_ = EntityHeader::kNoSlot;
};

template <class T>
struct EntityPool {
    std::array<T, T::MAX_COUNT> Slots{};
    EntityCollectionHeader Header;

    // Versions start at 1, so the all-zero handle matches no slot, not even slot 0.
    EntityPool() {
        for (int index = 0; index < T::MAX_COUNT; ++index) Slots[index].Header.Ref = {index, 1, T::kType};
    }

    const T* Get(TypedEntityRef<T::kType> ref) const {
        if (ref.Index < 0 || ref.Index >= T::MAX_COUNT) return nullptr;
        const T& slot = Slots[ref.Index];
        return slot.Header.IsLive() && slot.Header.Ref.Version == ref.Version ? &slot : nullptr;
    }

    T* Get(TypedEntityRef<T::kType> ref) { return const_cast<T*>(std::as_const(*this).Get(ref)); }

    EntityIterator<T> All(bool excludeCulled) { return {Slots.data(), Header.UsedPtr, excludeCulled}; }
    EntityIterator<const T> All(bool excludeCulled) const { return {Slots.data(), Header.UsedPtr, excludeCulled}; }

    /// Takes the slot freed last, or else a new one. Null when the pool is full.
    T* Create() {
        int index = Header.FreePtr;
        if (index != EntityHeader::kNoSlot) {
            Header.FreePtr = Slots[index].Header.Next;
        } else if (Header.Count < T::MAX_COUNT) {
            // Count never falls: freed slots come back through FreePtr, and those from Count on
            // are untouched.
            index = Header.Count++;
        } else {
            return nullptr;
        }

        EntityHeader& header = Slots[index].Header;
        header.Flags = kActive;
        // A slot's first entity gets version 2, Free makes it 3, and the next entity gets 4, so a
        // handle with version 2 no longer resolves.
        ++header.Ref.Version;
        header.Prev = EntityHeader::kNoSlot;
        header.Next = std::exchange(Header.UsedPtr, index);
        if (header.Next != EntityHeader::kNoSlot) Slots[header.Next].Header.Prev = index;
        return &Slots[index];
    }

    // The slot must be on the used list; unlinking a free one would corrupt both lists. As Next
    // then leads into the freed list, no walk may be standing on the slot.
    void Free(int index) {
        const EntityHeader old = Slots[index].Header;
        (old.Prev == EntityHeader::kNoSlot ? Header.UsedPtr : Slots[old.Prev].Header.Next) = old.Next;
        if (old.Next != EntityHeader::kNoSlot) Slots[old.Next].Header.Prev = old.Prev;

        // Clears the flags and all fields, so that Create need only set the header. The Ref is
        // wiped as well and has to be restored from the copy.
        Slots[index] = T{};
        Slots[index].Header.Ref = {index, old.Ref.Version + 1, T::kType};
        Slots[index].Header.Next = std::exchange(Header.FreePtr, index);
    }
};

}  // namespace fizzwick::Simulation
