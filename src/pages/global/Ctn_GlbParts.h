#pragma once
// Small helpers shared by the global page's source files.

#include <QLabel>
#include <QRgb>
#include <QString>
#include <string>
#include <string_view>

#include "widgets/Look.h"

namespace zv::glbpage {

// Texts of the rules as shown: fixed texts are ASCII, titles are bytes (each the character of its code).
inline QString Q(std::string_view text) { return ui::TitleToDisplay(text); }

// A caption's text colour.
void SetTextColor(QLabel* label, QRgb colour);
// A caption's text; a caption wider than its place widens it from its left edge.
void SetCaption(QLabel* label, const QString& text);

}  // namespace zv::glbpage

namespace zv::glbpage {

// Caption of a popup that a click or the XPDL Source choice switched off.
inline constexpr QRgb kSwitchedOffText = 0x444444;

}  // namespace zv::glbpage
