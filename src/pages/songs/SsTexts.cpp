/*
 * Builds the items of a record context menu and maps a chosen item's text back to its command.
 * Both functions use the same kMenu texts, so every item of the menu maps back to its own command.
 * Any other text maps to None.
 */
#include "pages/songs/SsTexts.h"

namespace zv::songs {

std::vector<MenuItem> RecordMenu(std::int64_t connectDevice) {
  std::vector<MenuItem> items;
  // Only connectDevice 2 adds the read and write items, placed first.
  if (connectDevice == 2) {
    items.push_back({std::string(kMenuRead), RecordCommand::ReadFromUnit});
    items.push_back({std::string(kMenuWrite), RecordCommand::WriteToUnit});
  }
  items.push_back({std::string(kMenuDefault), RecordCommand::SetToDefault});
  items.push_back({std::string(kMenuCopy), RecordCommand::CopyTo});
  return items;
}

RecordCommand CommandOf(std::string_view itemText) {
  if (itemText == kMenuCopy) return RecordCommand::CopyTo;
  if (itemText == kMenuDefault) return RecordCommand::SetToDefault;
  if (itemText == kMenuRead) return RecordCommand::ReadFromUnit;
  if (itemText == kMenuWrite) return RecordCommand::WriteToUnit;
  return RecordCommand::None;
}

}  // namespace zv::songs
