#pragma once
// The dark look: named colours, fonts and the one application-wide palette.

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

class QApplication;

class QWidget;

namespace zv::ui {

constexpr QRgb kBlack = 0x000000;
constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kLit = 0x0080FF;         // current page button, offered operation, selected row (global lists)
constexpr QRgb kUnlit = 0x002040;       // other page buttons
constexpr QRgb kDarkText = 0x3F3F3F;    // caption of an operation not offered
constexpr QRgb kNullText = 0x222222;    // caption of an unused popup
constexpr QRgb kGreyedText = 0xA0A0A0;  // text of a disabled control: 3.8:1 on Fusion's greyed face
constexpr QRgb kRowGreen = 0x008000;    // selected row of the preset, songs, switch and copy lists
constexpr QRgb kLampUpdate = 0xFF0000;
constexpr QRgb kSwitchBorder = 0xAAAAAA;
constexpr QRgb kIndicatorFrame = 0xC0C0C0;        // frame of a check box or radio button
constexpr QRgb kIndicatorFrameGreyed = 0x707070;  // the same, disabled: still 3.9:1 on black
constexpr QRgb kFocusFrame = 0x0080FF;            // the frame around the control with the keyboard focus

inline QColor Color(QRgb rgb) { return QColor::fromRgb(rgb); }

// Palette and style for the whole application (black backgrounds, white text, check boxes and
// radio buttons that show on black) and a focus frame that follows the keyboard focus.
void ApplyDarkLook(QApplication& app);

// A page or window painted on the black ground of the unit's look.
void SetBlackGround(QWidget& widget);

// "System" font at `points` (0: the toolkit's default size). The layouts were drawn at one pixel
// per point, so the size is applied in pixels and captions fit their controls on any screen.
QFont SystemFont(int points, bool bold = false);
// The fixed-pitch data font: Consolas where installed, else DejaVu Sans Mono (which the set-up
// installs), whatever the system's monospace font is; sized as SystemFont.
QFont DataFont(int points);

// Title bytes as shown: each byte one Latin-1 character, control characters shown as U+00B7.
QString TitleToDisplay(std::string_view bytes);
// Typed text as code points, for StoreTitle.
std::u32string ToCodePoints(const QString& text);

}  // namespace zv::ui
