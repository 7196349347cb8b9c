/*
 * Connects popups, ovals and title fields to bytes of the image. Each binding looks its target up
 * anew through a callback on every refresh and every user action. A refresh only sets the control,
 * blocking its signals where setting it would fire a handler. A user action writes through the
 * callback and then calls the after-write handler. The rules-based popup is wrapped into the same
 * shape as the byte popup, so refresh and chosen serve both.
 */
#include "widgets/Bindings.h"

#include <QSignalBlocker>

#include "model/Helpers.h"
#include "widgets/Look.h"

namespace zv::ui {

QStringList ChoiceTexts(const Choices& rows) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(rows.size()));
  for (const Choice& c : rows) texts << TitleToDisplay(c.text);
  return texts;
}

PopupBinding::PopupBinding(PopupMenu* popup, Rules rules, AfterWrite after)
    : QObject(popup),
      popup_(popup),
      rowsOf_(std::move(rules.rows)),
      shownRow_([shown = std::move(rules.shownRow)](const Choices&) { return shown(); }),
      store_([store = std::move(rules.store)](const Choices&, int row) { return store(row); }),
      busy_(std::move(rules.busy)),
      after_(std::move(after)) {
  connect(popup_, &PopupMenu::rowChosen, this, &PopupBinding::chosen);
}

PopupBinding::PopupBinding(PopupMenu* popup, ByteRef byte, std::function<Choices()> rows, AfterWrite after, Shows shows)
    : QObject(popup), popup_(popup), rowsOf_(std::move(rows)), after_(std::move(after)) {
  shownRow_ = [byte, shows](const Choices& r) {
    const Byte* b = byte();
    // Shows::Nothing or a missing byte gives -1, so no row is selected.
    return (shows == Shows::Stored && b) ? RowOf(r, *b) : -1;
  };
  store_ = [byte](const Choices& r, int row) {
    Byte* b = byte();
    if (!b) return false;
    *b = static_cast<Byte>(r[static_cast<std::size_t>(row)].value);
    return true;
  };
  connect(popup_, &PopupMenu::rowChosen, this, &PopupBinding::chosen);
}

void PopupBinding::refresh() {
  Choices rows = rowsOf_();
  const int shown = shownRow_(rows);
  // A shown row outside the rows (5 with 3 rows) selects none.
  const int select = shown >= 0 && shown < static_cast<int>(rows.size()) ? shown : -1;
  // Refills only when the rows differ from those last shown or the popup's count no longer
  // matches; otherwise it just reselects.
  if (rows != rows_ || popup_->count() != static_cast<int>(rows.size())) {
    rows_ = std::move(rows);
    popup_->refill(ChoiceTexts(rows_), select);
  } else if (popup_->selectedRow() != select) {
    // Signals are blocked so that selecting by code does not emit rowChosen and store a choice.
    const QSignalBlocker quiet(popup_);
    popup_->setCurrentIndex(select);
  }
}

void PopupBinding::chosen(int row) {
  // Short-circuit order: an out-of-range row asks neither busy nor store, busy blocks store, and
  // after_ runs only after a write.
  const bool taken = row >= 0 && row < static_cast<int>(rows_.size()) && !(busy_ && busy_()) && store_(rows_, row);
  if (!taken) {
    refresh();  // the popup shows what the image holds, not the choice it did not take
    return;
  }
  if (after_) after_();
}

BitOvalBinding::BitOvalBinding(Oval* oval, ByteRef byte, int bit, QColor on, QColor off, AfterWrite after)
    : QObject(oval), oval_(oval), byte_(std::move(byte)), bit_(bit), on_(on), off_(off), after_(std::move(after)) {
  connect(oval_, &Oval::pressed, this, &BitOvalBinding::pressed);
}

void BitOvalBinding::refresh() {
  const Byte* b = byte_();
  // For byte 0x08, bit 3 is lit; a bit outside 0..7 shows unlit and is never written.
  const bool lit = b && bit_ >= 0 && bit_ < 8 && ((*b >> bit_) & 1) != 0;
  oval_->setFillColor(lit ? on_ : off_);
}

void BitOvalBinding::pressed() {
  Byte* b = byte_();
  if (!b || bit_ < 0 || bit_ >= 8) return;
  *b = static_cast<Byte>(*b ^ (1u << bit_));
  refresh();
  if (after_) after_();
}

TitleBinding::TitleBinding(TitleField* field, TitleRef title, AfterWrite after)
    : QObject(field), field_(field), title_(std::move(title)), after_(std::move(after)) {
  connect(field_, &TitleField::edited, this, &TitleBinding::typed);
}

TitleBinding::TitleBinding(TitleField* field, TitleRef title, Store store)
    : QObject(field), field_(field), title_(std::move(title)), store_(std::move(store)) {
  connect(field_, &TitleField::edited, this, &TitleBinding::typed);
}

void TitleBinding::refresh() {
  const std::span<Byte> t = title_();
  const QSignalBlocker quiet(field_);
  // A title of any length other than kTitleLength shows empty; blocked signals keep setText from
  // counting as an edit.
  field_->setText(t.size() == kTitleLength ? TitleToDisplay(TitleText(t)) : QString());
}

void TitleBinding::typed() {
  const std::span<Byte> t = title_();
  // No title: nothing is stored and after_ is not called.
  if (t.size() != kTitleLength) return;
  const std::u32string typed = ToCodePoints(field_->text());
  // The Store constructor leaves after_ empty, so a page's store runs without an after-write call.
  if (store_) {
    store_(typed);
  } else {
    StoreTitle(t, typed);
  }
  if (after_) after_();
}

}  // namespace zv::ui
