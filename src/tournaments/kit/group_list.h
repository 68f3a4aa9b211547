#pragma once

// The pooled list that every list of the tournament screens is.

#include <span>
#include <vector>

#include "engine/scene.h"

namespace fizzwick {

/// A row. Items mostly hold ids, so a refresh binds the same item again and reads the records anew.
template <class ItemType>
class GUIGroupListItemController : public Component {
public:
    using Item = ItemType;

    const Item& ListItem() const { return item_; }
    void RefreshItem() { OnRefreshItem(item_); }

    /// Comes before the row is switched on, and so maybe before its OnCreate.
    void InitializeItem(Item item) {
        item_ = std::move(item);
        OnInitializeItem(item_);
    }

protected:
    virtual void OnInitializeItem(const Item& item) = 0;
    virtual void OnRefreshItem(const Item& item) { OnInitializeItem(item); }

private:
    Item item_{};
};

/// Copies its template row as often as it has ever had items, and hides the copies that it does not need.
template <class Row>
class GUIGroupListController : public Component {
public:
    using Item = typename Row::Item;

    void Describe(Fields& fields) override { fields.Required("listItemObject", listItemObject_); }

    void InitializeList(const std::vector<Item>& items) {
        InitializeList(items, 0, items.size());
        OnListInitialized();
    }

    /// Rows before `start` stay as they are.
    void InitializeList(std::span<const Item> items, size_t start, size_t end) {
        count_ = std::min(end, items.size());
        while (rows_.size() < count_)
            rows_.push_back(Instantiate(listItemObject_, *listItemObject_->GetNode().Parent()));
        for (size_t i = std::min(start, count_); i < rows_.size(); ++i) {
            if (i < count_) rows_[i]->InitializeItem(items[i]);
            rows_[i]->SetActive(i < count_);
        }
    }

    /// The hidden rows too.
    void RefreshList() {
        for (const Ref<Row>& row : rows_) row->RefreshItem();
    }

    void Clean() {
        for (const Ref<Row>& row : rows_) row->SetActive(false);
    }

    size_t Count() const { return count_; }

    Row& operator[](size_t index) const {
        if (index >= count_) throw Error("row {} is out of range", index);
        return *rows_[index];
    }

protected:
    virtual void OnListInitialized() {}

private:
    void OnCreate() override { listItemObject_->SetActive(false); }

    void OnDisable() override {
        count_ = 0;
        for (const Ref<Row>& row : std::exchange(rows_, {})) {
            if (!row) continue;
            row->SetActive(false);
            row->GetNode().Destroy();
        }
    }

    Ref<Row> listItemObject_;
    std::vector<Ref<Row>> rows_;
    size_t count_ = 0;
};

}  // namespace fizzwick
