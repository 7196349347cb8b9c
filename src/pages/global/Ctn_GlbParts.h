#pragma once
// Small helpers shared by the global page's source files.

#include <QLabel>
#include <QRgb>
#include <QString>
#include <string>
#include <string_view>

namespace zv::glbpage {

inline QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A caption's text colour.
void SetTextColor(QLabel* label, QRgb colour);
// A caption's text; a caption wider than its place widens it from its left edge.
void SetCaption(QLabel* label, const QString& text);

}  // namespace zv::glbpage

namespace zv::glbpage {

// Caption of a popup that a click or the XPDL Source choice switched off.
inline constexpr QRgb kSwitchedOffText = 0x444444;

}  // namespace zv::glbpage
