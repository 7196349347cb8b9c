#include "file/FirmwareFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zv::file {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A line of `size` bytes (0xF7 included) whose other bytes run through every value but 0xF7,
// never forming the end mark.
Bytes Line(std::size_t size, std::uint8_t seed = 0) {
  Bytes line;
  for (std::size_t i = 0; i + 1 < size; ++i) {
    auto b = static_cast<std::uint8_t>(seed + i * 29);
    if (b == 0xF7) b = 0xF6;
    if (i == 8 && b == 0x30) b = 0x2F;
    line.push_back(b);
  }
  line.push_back(0xF7);
  return line;
}

// A line of `size` bytes with "01" at positions 8 and 9.
Bytes EndLine(std::size_t size = 11) {
  Bytes line = Line(size);
  line[8] = 0x30;
  line[9] = 0x31;
  return line;
}

struct File {
  Bytes bytes;
  File& lines(std::size_t count, std::size_t size = 11) {
    for (std::size_t i = 0; i < count; ++i) add(Line(size, static_cast<std::uint8_t>(i)));
    return *this;
  }
  File& add(const Bytes& b) {
    bytes.insert(bytes.end(), b.begin(), b.end());
    return *this;
  }
};

TEST(FirmwareFile, LineCountsDecideUsability) {
  struct Case {
    const char* what;
    Bytes bytes;
    std::int64_t firmwareLine;
    bool usable;
  };
  const Case cases[] = {
      {"empty file", {}, -1, false},
      {"bytes without 0xF7", {1, 2, 3}, -1, false},
      {"only the end line", File().add(EndLine()).bytes, 0, false},
      {"one line", File().lines(1).bytes, 0, false},
      {"two lines", File().lines(2).bytes, 1, true},
      {"two lines, the second the end line", File().lines(1).add(EndLine()).bytes, 1, true},
      {"three lines, the third the end line", File().lines(2).add(EndLine()).bytes, 2, true},
      {"two lines and bytes without 0xF7", File().lines(2).add({5, 6, 7}).bytes, 1, true},
      {"17,999 lines", File().lines(17999).bytes, 17998, true},
      {"17,998 lines and the end line", File().lines(17998).add(EndLine()).bytes, 17998, true},
      {"18,000 lines", File().lines(18000).bytes, 17999, false},
      {"20,001 lines", File().lines(20001).bytes, 20000, false},
  };
  for (const Case& c : cases) {
    const FirmwareRead read = ReadFirmware(c.bytes);
    EXPECT_EQ(read.firmwareLine, c.firmwareLine) << c.what;
    EXPECT_EQ(static_cast<std::int64_t>(read.lines.size()), c.firmwareLine + 1) << c.what;
    EXPECT_EQ(read.usable(), c.usable) << c.what;
    EXPECT_TRUE(read.fits) << c.what;
    EXPECT_TRUE(read.problem.empty()) << c.what;
  }
}

TEST(FirmwareFile, LinesAreStoredAsRead) {
  Bytes a;
  for (int v = 0; v < 50; ++v) a.push_back(static_cast<std::uint8_t>(v == 0 ? 0xF5 : v < 40 ? 200 + v : v));
  a.push_back(0xF7);  // 51 bytes: the longest line that fits
  const Bytes b{0xF7};
  const Bytes end = EndLine(20);
  const FirmwareRead read = ReadFirmware(File().add(a).add(b).add(end).bytes);
  ASSERT_EQ(read.lines.size(), 3u);
  EXPECT_EQ(read.lines[0], a);
  EXPECT_EQ(read.lines[1], b);
  EXPECT_EQ(read.lines[2], end);  // the end line is kept like the others
  EXPECT_TRUE(read.usable());
}

TEST(FirmwareFile, EndLineRule) {
  struct Case {
    const char* what;
    Bytes candidate;
    bool isEnd;
  };
  Bytes ten = Line(10);  // "0" at 8, its 0xF7 at 9
  ten[8] = 0x30;
  Bytes swapped = EndLine();
  std::swap(swapped[8], swapped[9]);
  Bytes shifted = EndLine();
  shifted[7] = 0x30;
  shifted[8] = 0x31;
  shifted[9] = 0x00;
  const Case cases[] = {
      {"11 bytes with the mark", EndLine(11), true},
      {"51 bytes with the mark", EndLine(51), true},
      {"10 bytes", ten, false},
      {"a single 0xF7", {0xF7}, false},
      {"mark reversed", swapped, false},
      {"mark one place early", shifted, false},
  };
  for (const Case& c : cases) {
    // Two lines, the candidate, then two more lines that count only if it is not the end line.
    const Bytes file = File().lines(2).add(c.candidate).lines(2).bytes;
    const FirmwareRead read = ReadFirmware(file);
    EXPECT_EQ(read.firmwareLine, c.isEnd ? 2 : 4) << c.what;
  }
}

TEST(FirmwareFile, NothingAfterTheEndLineIsRead) {
  // Further lines, an overlong run and more than the buffer holds: none of it is looked at.
  const Bytes after = File().lines(3).add(Bytes(200, 0x11)).lines(20001).bytes;
  const FirmwareRead read = ReadFirmware(File().lines(4).add(EndLine()).add(after).bytes);
  EXPECT_EQ(read.firmwareLine, 4);
  EXPECT_TRUE(read.fits);
  EXPECT_TRUE(read.usable());
  EXPECT_EQ(read.lines.back(), EndLine());
}

TEST(FirmwareFile, FileThatDoesNotFitTheBuffer) {
  struct Case {
    const char* what;
    Bytes bytes;
    std::size_t linesKept;
    std::string needle;  // part of the problem text
  };
  const Case cases[] = {
      {"second line of 52 bytes", File().lines(1).add(Line(52)).lines(3).bytes, 1, "line 2 "},
      {"first line of 52 bytes before the end line", File().add(Line(52)).add(EndLine()).bytes, 0, "line 1 "},
      {"52 bytes without 0xF7 at the end", File().lines(5).add(Bytes(52, 1)).bytes, 5, "line 6 "},
      {"a line after 20,001 lines", File().lines(20002).bytes, 20001, "20001 lines"},
      {"the end line after 20,001 lines", File().lines(20001).add(EndLine()).bytes, 20001, "20001 lines"},
      {"bytes without 0xF7 after 20,001 lines", File().lines(20001).add({1}).bytes, 20001, "20001 lines"},
  };
  for (const Case& c : cases) {
    const FirmwareRead read = ReadFirmware(c.bytes);
    EXPECT_FALSE(read.fits) << c.what;
    EXPECT_FALSE(read.usable()) << c.what;
    EXPECT_EQ(read.lines.size(), c.linesKept) << c.what;
    EXPECT_NE(read.problem.find(c.needle), std::string::npos) << c.what << ": " << read.problem;
  }
  // An overlong line among few enough lines still makes the file unusable.
  EXPECT_FALSE(ReadFirmware(File().lines(3).add(Line(60)).lines(3).bytes).usable());
}

TEST(FirmwareFile, ProgressShowsEvenPercentagesOnce) {
  auto shown = [](const Bytes& file) {
    std::vector<int> values;
    ReadFirmware(file, [&](int p) { values.push_back(p); });
    return values;
  };
  std::vector<int> all;
  for (int p = 2; p <= 100; p += 2) all.push_back(p);

  EXPECT_EQ(shown(File().lines(279).bytes), std::vector<int>{});
  EXPECT_EQ(shown(File().lines(280).bytes), std::vector<int>{2});
  EXPECT_EQ(shown(File().lines(559).bytes), std::vector<int>{2});  // 3 % is odd
  EXPECT_EQ(shown(File().lines(13999).bytes), std::vector<int>(all.begin(), all.end() - 1));
  EXPECT_EQ(shown(File().lines(14000).bytes), all);
  EXPECT_EQ(shown(File().lines(20001).bytes), all);
  // The end line stops the reading before its count is shown.
  EXPECT_EQ(shown(File().lines(279).add(EndLine()).bytes), std::vector<int>{});
  EXPECT_EQ(shown(File().lines(280).add(EndLine()).bytes), std::vector<int>{2});
  // Without a listener the reading is the same.
  EXPECT_EQ(ReadFirmware(File().lines(300).bytes).firmwareLine, 299);
}

}  // namespace
}  // namespace zv::file
