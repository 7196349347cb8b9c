#pragma once
// One way to build a page: its controls are rows of a table that one builder reads.
//
//   const ui::LayoutRow<Ctn_Trn> kRows[] = {
//     // control                        parent       place on the page       text      font          look
//     {ZV_CONTROL(Rr_Trans1),           nullptr,     {10, 35, 550, 156},     "",       {},           ui::Look::Box},
//     {ZV_CONTROL(Btn_TransNew),        "Rr_Trans1", {440, 55, 80, 25},      "NEW",    ui::Bold(13),
//     ui::Look::LitButton},
//   };
//   ui::BuildPage(*this, kRows);
//
// - The control is a member of the page named exactly like its objectName; ZV_CONTROL gives both
//   and creates the member's own type, so a row cannot build the wrong kind of control.
// - Places are page coordinates, as drawn; the builder moves a child into its parent's frame.
//   A parent is named by an earlier row (nullptr: the page itself).
// - Text is the caption (labels, buttons), the placeholder-free start text (fields) or nothing.
// - Look names a set of colours and flags from the dark look; font is a size in pixels, bold or
//   not, in the system or the data face.
// - Hint is the sentence the help line shows while the pointer is over the control; the builder
//   wires it to the help line the page passes in, and leaving the control clears the line.
// - Signals are wired by the page after building, in one place, with typed connects.

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <span>
#include <type_traits>
#include <vector>

namespace zv::ui {

enum class Face { System, Data };

struct FontSpec {
  int px = -1;  // -1: the control keeps its font; 0: the toolkit's default size
  bool bold = false;
  Face face = Face::System;
};
constexpr FontSpec Plain(int px) { return {px, false, Face::System}; }
constexpr FontSpec Bold(int px) { return {px, true, Face::System}; }
constexpr FontSpec Data(int px) { return {px, false, Face::Data}; }

enum class Look {
  Plain,         // the control as the dark look draws it
  Box,           // framed box with rounded corners, black with a thin white frame
  Heading,       // caption, left aligned
  Caption,       // caption, centred
  CaptionRight,  // caption, right aligned (field labels)
  CaptionLeft,   // caption, left aligned
  LitButton,     // bevel button of an offered operation
  DarkButton,    // bevel button of an operation not offered
  Popup,         // popup menu
  Field,         // white text field with black text
  Hidden,        // created hidden (revealed later by the page)
};

// Creates one control of the member's type as a child of `parent`, stores it in the member and
// returns it. Written by ZV_CONTROL.
template <class Page>
using MakeControl = QWidget* (*)(Page& page, QWidget* parent);

template <class Page>
struct LayoutRow {
  const char* name;
  MakeControl<Page> make;
  const char* parent;  // an earlier row's name; nullptr: the page
  QRect place;         // page coordinates
  const char* text = "";
  FontSpec font = {};
  Look look = Look::Plain;
  const char* tooltip = nullptr;
  bool hidden = false;         // created hidden, revealed by the page
  const char* hint = nullptr;  // the help line's sentence while the pointer is over the control
};

// The main window's help line as a page hands it to the builder: shows a sentence, or clears the
// line when given an empty text.
using HelpLine = std::function<void(const QString&)>;

// Shows `hint` on the help line when the pointer enters `control` and clears the line when it
// leaves; whatever the control's own kind and handlers.
void WireHint(QWidget* control, const QString& hint, const HelpLine& help);

// Applies place, text, font, look and tooltip to a control just made.
void StyleControl(QWidget* page, QWidget* control, QWidget* parent, const char* name, QRect place, const char* text,
                  FontSpec font, Look look, const char* tooltip, bool hidden);

// Finds the row named `name` among those built so far; the page when name is nullptr.
QWidget* BuiltParent(QWidget* page, std::span<QWidget* const> built, std::span<const char* const> names,
                     const char* name);

// Builds every row in order. A row whose parent is not an earlier row is a programming error:
// it is placed on the page and reported by the layout check of the page's tests. Rows with a hint
// need the help line.
template <class Page>
void BuildPage(Page& page, std::span<const LayoutRow<Page>> rows, const HelpLine& help = {}) {
  std::vector<QWidget*> built;
  std::vector<const char*> names;
  built.reserve(rows.size());
  names.reserve(rows.size());
  for (const LayoutRow<Page>& row : rows) {
    QWidget* parent = BuiltParent(&page, built, names, row.parent);
    QWidget* control = row.make(page, parent);
    StyleControl(&page, control, parent, row.name, row.place, row.text, row.font, row.look, row.tooltip, row.hidden);
    if (row.hint) WireHint(control, QString::fromUtf8(row.hint), help);
    built.push_back(control);
    names.push_back(row.name);
  }
}

template <class Page, std::size_t N>
void BuildPage(Page& page, const LayoutRow<Page> (&rows)[N], const HelpLine& help = {}) {
  BuildPage(page, std::span<const LayoutRow<Page>>(rows, N), help);
}

// Size of every page container in the main window's page panel.
inline constexpr int kPageWidth = 1160;
inline constexpr int kPageHeight = 665;

// A page container as every page starts: its name, the page size, a black ground, no focus.
void SetUpPage(QWidget& page, const char* name);

// Problems a page's layout can have: duplicate names, a child outside its parent, a text that
// does not fit its control whole in the installed font (a caption, a button's caption, a popup
// row, a list cell, a field's text, each also for the texts declared with MayShow; a caption or a
// list row lower than its font). Empty when there are none.
std::vector<QString> CheckLayout(const QWidget* page);

// Texts a control may show at run time besides those it shows now (a caption the page sets, a
// popup's rows in other states, the widest title), so the layout check measures them too; a
// caption is widened at once to fit them all (FitCaption). For a list, the texts of one column.
void MayShow(QWidget* control, const QStringList& texts);
void MayShowInColumn(QWidget* list, int column, const QStringList& texts);

// The widest title a title field can hold in a proportional face.
inline const char* const kWidestTitle = "WWWWWWWWWWWWWWWW";

}  // namespace zv::ui

// The row's control: its name and the maker that creates the member's own type.
#define ZV_CONTROL(member) \
#member, [](auto& builtPage, QWidget* builtParent) -> QWidget* {                                \
    using ControlType = std::remove_pointer_t<std::remove_reference_t<decltype(builtPage.member)>>; \
    builtPage.member = new ControlType(builtParent);                                              \
    return builtPage.member;                                                                      \
  }
