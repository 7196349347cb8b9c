#pragma once
// The dark look: named colours, fonts and the one application-wide palette.

#include <QColor>
#include <QFont>
#include <QPixmap>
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
constexpr QRgb kIndicatorFrameGreyed = 0x707070;  // the same, disabled: still 4.2:1 on black
constexpr QRgb kFocusFrame = 0x0080FF;            // the frame around the control with the keyboard focus
constexpr QRgb kMenuGround = 0x1E1E1E;            // a context menu's body: apart from the black lists it covers
constexpr QRgb kMenuFrame = 0xC0C0C0;             // a context menu's outline

// The dimmed look of a disabled control that the kit paints (buttons, page buttons, list cells,
// ovals, pictures, check marks): grey grounds, one grey text, readable on both grounds.
constexpr QRgb kDimGround = 0x242424;     // what is black or dark when enabled
constexpr QRgb kDimLitGround = 0x4C4C4C;  // what is lit when enabled (offered, current, selected, on)
constexpr QRgb kDimText = 0xA8A8A8;       // 6.5:1 on kDimGround, 3.6:1 on kDimLitGround
constexpr QRgb kDimFrame = 0x707070;      // a lit outline (an oval's border, a check box's frame)
constexpr QRgb kDimField = 0x9A9A9A;      // a white text field
constexpr QRgb kDimFieldText = 0x1A1A1A;  // its text: 6.2:1

inline QColor Color(QRgb rgb) { return QColor::fromRgb(rgb); }

// Whether a colour reads as lit on the black ground (relative luminance at least 0.08): the lit
// and selected colours, red and light greys are; black, the unlit blue and dark greys are not.
bool IsLit(const QColor& c);
// What a ground or fill of `enabled` colour becomes while its control is disabled.
inline QColor DimmedGround(const QColor& enabled) { return Color(IsLit(enabled) ? kDimLitGround : kDimGround); }
// What an outline of `enabled` colour becomes while its control is disabled.
inline QColor DimmedOutline(const QColor& enabled) { return Color(IsLit(enabled) ? kDimFrame : kDimGround); }
// A picture as a disabled control shows it: grey, at half its light, transparent where it was; a
// text drawn at 3.8:1 on its ground keeps 3:1.
QPixmap DimmedPicture(const QPixmap& picture);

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
