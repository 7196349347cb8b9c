#include "pages/songs/SsTexts.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace zv::songs {
namespace {

TEST(SongsMenu, ReadAndWriteOfferedOnlyInNormalMode) {
  const std::vector<std::string> always{"Set to Default", "Copy to"};
  const std::vector<std::string> connected{"Read from Zandorvik", "Write to Zandorvik", "Set to Default", "Copy to"};
  for (std::int64_t state : {0, 1, 2, 3, -1}) {
    std::vector<std::string> texts;
    for (const auto& item : RecordMenu(state)) {
      texts.push_back(item.text);
      EXPECT_EQ(CommandOf(item.text), item.command) << item.text;
    }
    EXPECT_EQ(texts, state == 2 ? connected : always) << "ConnectDevice " << state;
  }
}

TEST(SongsMenu, CommandOfItemText) {
  EXPECT_EQ(CommandOf("Copy to"), RecordCommand::CopyTo);
  EXPECT_EQ(CommandOf("Set to Default"), RecordCommand::SetToDefault);
  EXPECT_EQ(CommandOf("Read from Zandorvik"), RecordCommand::ReadFromUnit);
  EXPECT_EQ(CommandOf("Write to Zandorvik"), RecordCommand::WriteToUnit);
  for (const char* other : {"", "Copy", "copy to", "Copy to ", "Read from Zandorvik\n"}) {
    EXPECT_EQ(CommandOf(other), RecordCommand::None) << '"' << other << '"';
  }
}

TEST(SongsAvailableLists, DoubleClickWithoutSelectionTakesTheLastRow) {
  EXPECT_EQ(PickedRow(41, 900), 41);
  EXPECT_EQ(PickedRow(0, 900), 0);
  EXPECT_EQ(PickedRow(899, 900), 899);
  EXPECT_EQ(PickedRow(-1, 900), 899);
  EXPECT_EQ(PickedRow(900, 900), 899);
  EXPECT_EQ(PickedRow(LLONG_MIN, 900), 899);
}

}  // namespace
}  // namespace zv::songs
