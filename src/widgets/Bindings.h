#pragma once
// Bindings between controls and bytes of the image.
//
// A binding knows where its byte lives now (the record follows the page's selection, so it asks
// each time), shows it on refresh() without writing anything, and writes exactly its byte when
// the user chooses. A byte without a row, a bit outside 0..7 or a missing record shows neutrally
// (no row, unlit, empty) and is never rewritten by a refresh.
//
// Each binding is a child of the control it binds and lives as long as it; the page keeps the
// returned pointer to refresh it.

#include <QColor>
#include <QObject>
#include <QStringList>
#include <functional>
#include <span>
#include <string_view>

#include "model/Choices.h"
#include "model/Module1.h"
#include "widgets/Widgets.h"

namespace zv::ui {

// Where the bound byte is now; nullptr when there is none (the binding then shows nothing).
using ByteRef = std::function<Byte*()>;
// Where the bound title field is now; empty when there is none.
using TitleRef = std::function<std::span<Byte>()>;
// Called after the binding wrote its byte (to refresh what else shows it).
using AfterWrite = std::function<void()>;

// A popup bound to the image: rows and the value each stands for.
class PopupBinding : public QObject {
  Q_OBJECT
 public:
  enum class Shows { Stored, Nothing };  // Nothing: a write-only popup that selects no row

  // A popup whose rows, shown row and store are a page's rules. `rows` and `shownRow` are asked on
  // every refresh (-1: no row shows the image); `store` writes the chosen row (an index into the
  // rows last shown) and says whether it wrote anything. While `busy` says so (the page refills its
  // controls, a drag or a transfer runs) the page takes no choice and `store` is not asked. A
  // choice that is refused either way shows the stored row again at once.
  struct Rules {
    std::function<Choices()> rows;
    std::function<int()> shownRow;
    std::function<bool(int row)> store;
    std::function<bool()> busy = {};
  };
  PopupBinding(PopupMenu* popup, Rules rules, AfterWrite after = {});

  // One byte: a choice writes its row's value there and the stored value shows its row. `rows`
  // is asked on every refresh, so rows that depend on other bytes follow them.
  PopupBinding(PopupMenu* popup, ByteRef byte, std::function<Choices()> rows, AfterWrite after = {},
               Shows shows = Shows::Stored);

  // Refills the rows when they changed and selects the shown row. Writes nothing and fires no
  // handler.
  void refresh();
  PopupMenu* popup() const { return popup_; }

 private:
  void chosen(int row);

  PopupMenu* popup_;
  std::function<Choices()> rowsOf_;
  std::function<int(const Choices& rows)> shownRow_;
  std::function<bool(const Choices& rows, int row)> store_;
  std::function<bool()> busy_;
  AfterWrite after_;
  Choices rows_;
};

// An oval bound to one bit of a byte: lit (fill `on`) while the bit is set; a press toggles it.
class BitOvalBinding : public QObject {
  Q_OBJECT
 public:
  BitOvalBinding(Oval* oval, ByteRef byte, int bit, QColor on, QColor off, AfterWrite after = {});
  void refresh();

 private:
  void pressed();

  Oval* oval_;
  ByteRef byte_;
  int bit_;
  QColor on_;
  QColor off_;
  AfterWrite after_;
};

// A title field bound to a 16-byte title: shows it; each edit the field reports stores the typed
// text by the title rule (blank padded, characters outside 32..122 as '*'); a key release that
// leaves the text as it was shown stores nothing.
class TitleBinding : public QObject {
  Q_OBJECT
 public:
  // A page's title rule: stores the typed text into the title shown (and whatever follows it).
  using Store = std::function<void(std::u32string_view typed)>;

  TitleBinding(TitleField* field, TitleRef title, AfterWrite after = {});
  // The title shown from `title`; an edit is stored by `store` in place of the plain title rule,
  // and only while `title` names a title.
  TitleBinding(TitleField* field, TitleRef title, Store store);
  void refresh();

 private:
  void typed();

  TitleField* field_;
  TitleRef title_;
  Store store_;
  AfterWrite after_;
};

// The texts of a popup's rows, in their order.
QStringList ChoiceTexts(const Choices& rows);

// The byte `offset` of a record, or nullptr when the record or offset lies outside the table.
template <class Table>
Byte* ByteAt(Table& table, std::int64_t record, std::int64_t offset) {
  if (record < 0 || record >= static_cast<std::int64_t>(table.size())) return nullptr;
  auto& r = table[static_cast<std::size_t>(record)];
  if (offset < 0 || offset >= static_cast<std::int64_t>(r.size())) return nullptr;
  return &r[static_cast<std::size_t>(offset)];
}

}  // namespace zv::ui
