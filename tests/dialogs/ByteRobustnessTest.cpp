// Any byte may hold any value: for each byte that a page turns into an index or a count, write 0
// and 255 through the service window, apply, show every editing page by its button, and check
// that nothing else changed; then edit the image back through the service window and apply.
//
// Pages that look up further bytes add their rows to kIndexBytes; pages that legitimately rewrite a
// byte on redisplay add the rule to Documented().
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SecretFixture.h"
#include "app/Main.h"
#include "dialogs/ServiceAreas.h"

namespace zv::test {
namespace {

using namespace zv::service;

// One byte that a page turns into an index or a count, named by service area, record and offset;
// each entry becomes two cases, one writing 0 and one writing 255.
struct IndexByte {
  int area;  // service area
  // Record within the area, counted from 0; most entries use record 0, while 900, 11, 5 and 95
  // reach records that a shown page also reads.
  int record;
  // Offset within the record; the test indexes the record's bytes with it directly, so it must lie
  // below the record's size.
  int offset;
  // Put into the scoped trace, so a failing case names the field it exercises.
  const char* why;
};

// Records 0 are the ones the pages show after Apply (preset 1, song 1, setlist 1, Pg.1 Sw.01).
const std::vector<IndexByte> kIndexBytes = {
    // Preset record
    {SdPreset, 0, 0, "press set page 1, switches 1-8"},
    {SdPreset, 0, 1, "press set page 1, switches 9-12; bits 4-7 unused"},
    {SdPreset, 0, 14, "press set page 8"},
    {SdPreset, 0, 15, "press set page 8, switches 9-12"},
    {SdPreset, 0, 16, "hold set page 1"},
    {SdPreset, 0, 17, "hold set page 1, switches 9-12"},
    {SdPreset, 0, 30, "hold set page 8"},
    {SdPreset, 0, 31, "hold set page 8, switches 9-12"},
    {SdPreset, 0, 32, "volume A index, 128 rows"},
    {SdPreset, 0, 33, "volume B index, 128 rows"},
    {SdPreset, 0, 56, "routing line A position 0: tile picture"},
    {SdPreset, 0, 57, "routing line A position 1"},
    {SdPreset, 0, 71, "routing line A position 15"},
    {SdPreset, 0, 72, "routing line B position 0"},
    {SdPreset, 0, 87, "routing line B position 15"},
    {SdPreset, 0, 104, "pedal Select, 2 rows"},
    {SdPreset, 0, 105, "pedal device, 16 devices"},
    {SdPreset, 0, 106, "pedal CC#, 129 rows"},
    {SdPreset, 0, 107, "pedal max value"},
    {SdPreset, 0, 108, "pedal min value"},
    {SdPreset, 0, 109, "pedal begin value, 129 rows"},
    {SdPreset, 0, 111, "preset tempo BPM code, row = code - 39"},
    {SdPreset, 0, 112, "MIDI message 1 type"},
    {SdPreset, 0, 113, "MIDI message 1 device or port"},
    {SdPreset, 0, 114, "MIDI message 1 program, controller, note, SysEx slot or delay"},
    {SdPreset, 0, 115, "MIDI message 1 value or velocity"},
    {SdPreset, 0, 172, "MIDI message 16 type"},
    {SdPreset, 0, 173, "MIDI message 16 device"},
    {SdPreset, 0, 174, "MIDI message 16 data"},
    {SdPreset, 0, 175, "MIDI message 16 value"},
    {SdPreset, 0, 176, "title character"},
    {SdPreset, 900, 32, "global preset volume A"},
    {SdPreset, 900, 104, "global preset pedal Select"},
    {SdPreset, 900, 111, "global preset tempo"},
    {SdPreset, 900, 112, "global preset MIDI message 1 type"},
    {SdPreset, 900, 191, "global preset title character"},
    // Song record
    {SdSong, 0, 0, "entry 1 preset index, high byte"},
    {SdSong, 0, 1, "entry 1 preset index, low byte"},
    {SdSong, 0, 2, "entry 1 BPM code"},
    {SdSong, 0, 3, "entry 1 spare byte"},
    {SdSong, 0, 4, "entry 2 preset index, high byte: 0..3 in use, more names no preset"},
    {SdSong, 0, 6, "entry 2 BPM code"},
    {SdSong, 0, 32, "entry 9 preset index, high byte (shown with 9 entries)"},
    {SdSong, 0, 33, "entry 9 preset index, low byte"},
    {SdSong, 0, 34, "entry 9 BPM code"},
    {SdSong, 0, 44, "entry 12 preset index, high byte (never shown)"},
    {SdSong, 0, 48, "title character"},
    // Setlist record
    {SdSetlist, 0, 0, "position 1 song index, high byte"},
    {SdSetlist, 0, 1, "position 1 song index, low byte"},
    {SdSetlist, 0, 2, "position 2 song index, high byte"},
    {SdSetlist, 0, 238, "position 120 song index, high byte"},
    {SdSetlist, 0, 239, "position 120 song index, low byte"},
    {SdSetlist, 0, 240, "title character"},
    // Switch record
    {SdSwitch, 0, 0, "press action code, 18 types"},
    {SdSwitch, 0, 1, "press parameter: preset 0..8, page 0..7, IA bits"},
    {SdSwitch, 0, 3, "press LED colour"},
    {SdSwitch, 0, 8, "press audio entry 1: assign code and polarity"},
    {SdSwitch, 0, 15, "press audio entry 8"},
    {SdSwitch, 0, 16, "press MIDI 1 type"},
    {SdSwitch, 0, 17, "press MIDI 1 device or port"},
    {SdSwitch, 0, 18, "press MIDI 1 controller or note"},
    {SdSwitch, 0, 19, "press MIDI 1 on value"},
    {SdSwitch, 0, 20, "press MIDI 1 off value"},
    {SdSwitch, 0, 22, "press MIDI 2 device: its program-number offset numbers the rows"},
    {SdSwitch, 0, 36, "press MIDI 5 type"},
    {SdSwitch, 0, 51, "press MIDI 8 type"},
    {SdSwitch, 0, 55, "press MIDI 8 off value"},
    {SdSwitch, 0, 56, "hold action code"},
    {SdSwitch, 0, 57, "hold parameter"},
    {SdSwitch, 0, 59, "hold LED colour"},
    {SdSwitch, 0, 64, "hold audio entry 1"},
    {SdSwitch, 0, 71, "hold audio entry 8"},
    {SdSwitch, 0, 72, "hold MIDI 1 type"},
    {SdSwitch, 0, 73, "hold MIDI 1 device"},
    {SdSwitch, 0, 75, "hold MIDI 1 on value"},
    {SdSwitch, 0, 76, "hold MIDI 1 off value"},
    {SdSwitch, 0, 112, "title character"},
    {SdSwitch, 11, 0, "Pg.1 Sw.12 action: read by the preset page's IA switches"},
    {SdSwitch, 11, 1, "Pg.1 Sw.12 IA parameter"},
    {SdSwitch, 11, 57, "Pg.1 Sw.12 hold IA parameter"},
    {SdSwitch, 5, 56, "Pg.1 Sw.06 hold action: read by the preset page's hold set"},
    {SdSwitch, 95, 0, "Pg.8 Sw.12 action"},
    {SdSwitch, 95, 1, "Pg.8 Sw.12 parameter"},
    // Global record
    {SdGlobal, 0, 0, "In Port"},
    {SdGlobal, 0, 1, "In Channel, 17 rows"},
    {SdGlobal, 0, 2, "Out/Thru"},
    {SdGlobal, 0, 3, "Dup PC"},
    {SdGlobal, 0, 4, "Time Clock Send"},
    {SdGlobal, 0, 5, "Time Clock Receive"},
    {SdGlobal, 0, 6, "XPDL Source"},
    {SdGlobal, 0, 7, "XPDL device"},
    {SdGlobal, 0, 8, "XPDL CC#"},
    {SdGlobal, 0, 9, "XPDL max value"},
    {SdGlobal, 0, 10, "XPDL min value"},
    {SdGlobal, 0, 11, "XPDL rate"},
    {SdGlobal, 0, 12, "Tempo CC device"},
    {SdGlobal, 0, 13, "Tempo CC CC#"},
    {SdGlobal, 0, 14, "Tempo CC on value"},
    {SdGlobal, 0, 15, "Tempo CC off value"},
    {SdGlobal, 0, 17, "Clickless"},
    {SdGlobal, 0, 18, "Loop12 Rtn, read by the routing editor"},
    {SdGlobal, 0, 19, "Func.Switch1"},
    {SdGlobal, 0, 22, "Func.Switch4"},
    {SdGlobal, 0, 23, "Iso-Out"},
    {SdGlobal, 0, 27, "Operation Mode: setlist record n - 1"},
    {SdGlobal, 0, 28, "2nd Press Preset"},
    {SdGlobal, 0, 29, "Preset/BankSong: song entries in use"},
    {SdGlobal, 0, 30, "Max.BankSong"},
    {SdGlobal, 0, 31, "Max.Page Scroll"},
    {SdGlobal, 0, 32, "Max.Page Execute"},
    {SdGlobal, 0, 33, "Song Title Display"},
    {SdGlobal, 0, 34, "LCD Brightness"},
    {SdGlobal, 0, 35, "Hold Switch Time"},
    {SdGlobal, 0, 36, "Hold Switch Scroll"},
    // Title blocks
    {SdPageTitle, 0, 0, "page 1 title character"},
    {SdPageTitle, 0, 127, "page 8 title character"},
    {SdDeviceTitle, 0, 0, "device 1 title character"},
    {SdDeviceTitle, 0, 255, "device 16 title character"},
    // Device table
    {SdDeviceInfo, 0, 0, "device 1 port"},
    {SdDeviceInfo, 0, 1, "device 1 channel, 17 rows"},
    {SdDeviceInfo, 0, 2, "device 1 program-number offset, added to shown programs"},
    {SdDeviceInfo, 0, 3, "device 1 max scroll PC#"},
    {SdDeviceInfo, 0, 241, "device 16 channel"},
    {SdDeviceInfo, 0, 242, "device 16 program-number offset"},
    {SdDeviceInfo, 0, 240, "device 16 port"},
    {SdDeviceInfo, 0, 243, "device 16 max scroll PC#, popup row = code - 1"},
    // SysEx slots
    {SdSysEx, 0, 0, "SysEx.01 first byte"},
    {SdSysEx, 0, 15, "SysEx.01 last byte"},
    {SdSysEx, 63, 15, "SysEx.64 last byte"},
    {SdSysEx, 16, 0, "SysEx.17 first byte, table row 1"},
    // Service block
    {SdSecret, 0, 0, "serial number letter"},
    {SdSecret, 0, 1, "serial number first group"},
    {SdSecret, 0, 4, "data version"},
    {SdSecret, 0, 7, "power check"},
    {SdSecret, 0, 16, "version stamp, major"},
    {SdSecret, 0, 17, "version stamp, minor"},
};

// Bytes that a page's redisplay may rewrite on purpose: the image as such a page leaves it.
void Documented(DeviceImage& image) {
  // The global page holds Max.BankSong within a setlist's 120 positions.
  if (image.DataGlb[27] != 0 && image.DataGlb[30] > 119) image.DataGlb[30] = 119;
}

// Keeps SecretFixture's opened service window and its Edit and Snapshot helpers, and adds a way to
// undo everything a case changed.
class ByteRobustnessTest : public SecretFixture {
 protected:
  // Every byte that differs from `original` edited back through the service window, then Apply.
  void Restore(const DeviceImage& original) {
    // Every area and record is compared, not just the byte under test, because a page's redisplay
    // may have rewritten other bytes that must also go back.
    for (int area = 0; area < kServiceAreas; ++area) {
      for (int record = 0; record < RecordCount(area); ++record) {
        const auto was = RecordBytesOf(original, area, record);
        // std::as_const picks the const overload of RecordBytesOf for the live image, the same
        // overload that `original` gets as a const reference.
        const auto now = RecordBytesOf(std::as_const(m().image()), area, record);
        // The four-iterator std::equal also treats records of different lengths as unequal;
        // records that match need no edit and are skipped.
        if (std::equal(was.begin(), was.end(), now.begin(), now.end())) continue;
        for (std::size_t i = 0; i < was.size(); ++i) {
          // Each differing byte goes back through Edit, the same popup-and-button path the case
          // used to change it, with the loop index narrowed to Edit's int offset.
          if (was[i] != now[i]) Edit(area, record, static_cast<int>(i), was[i]);
        }
      }
    }
    // One Apply after all bytes are written back, the same edit-then-apply order each case uses.
    w()->Btn_SdApply->click();
  }
};

// For every listed byte and both 0 and 255, the test edits, applies and visits the four pages,
// then expects the image unchanged apart from the Documented rules; it restores the original and
// requires an exact match before the next case, so no case starts from another's leftovers.
TEST_F(ByteRobustnessTest, PagesTakeAnyValueInEveryByteTheyLookUp) {
  // The baseline that Restore returns to after every case; it is held on the heap like the other
  // snapshots.
  const auto original = Snapshot();
  for (const IndexByte& b : kIndexBytes) {
    // 0 and 255 are the ends of a byte's range, so a lookup that shifts the code falls below its
    // table at one end and past it at the other; for example, tempo's "row = code - 39" gives row
    // -39 for 0 and row 216 for 255.
    for (int value : {0, 255}) {
      // For example, a failing tempo case is traced as "<area> record 0 byte 111 = 255 (preset
      // tempo BPM code, row = code - 39)".
      SCOPED_TRACE(AreaName(b.area) + " record " + std::to_string(b.record) + " byte " + std::to_string(b.offset) +
                   " = " + std::to_string(value) + " (" + b.why + ")");
      Edit(b.area, b.record, b.offset, value);
      // Taken after Edit and before Apply, so it holds the written value and nothing that a page
      // did.
      const auto expected = Snapshot();
      // ASSERT rather than EXPECT: if the edit did not land, the rest of the case would test
      // nothing, and Restore would start from an image the case does not expect.
      ASSERT_EQ(RecordBytesOf(*expected, b.area, b.record)[static_cast<std::size_t>(b.offset)], value);
      // A second acceptable outcome: the edited image with the permitted redisplay rewrites
      // applied.
      auto documented = std::make_unique<DeviceImage>(*expected);
      // For example, with DataGlb[27] = 1 and DataGlb[30] = 255, the documented image holds 119 at
      // DataGlb[30], while expected still holds 255.
      Documented(*documented);

      // Apply comes before the page clicks, so every page is shown with the edited byte already
      // applied.
      w()->Btn_SdApply->click();
      // Each of the four page buttons is clicked in turn, so every editing page is displayed once
      // with the edited value.
      for (ui::BevelButton* page : {main->Btn_MainPst, main->Btn_MainSs, main->Btn_MainSw, main->Btn_MainGlb}) {
        QTest::mouseClick(page, Qt::LeftButton);
      }
      // An image equal to either expected or documented passes: when it differs from documented,
      // FirstDifference against expected is empty only if the pages left the edit untouched, and
      // otherwise it names the first changed byte as "area a record r byte i: x -> y".
      if (!(m().image() == *documented)) {
        // EXPECT, so Restore still runs and the remaining cases go on after a failure.
        EXPECT_EQ(FirstDifference(*expected, m().image()), "");
      }

      // Restores every byte that differs from the original, including any that a page rewrote, not
      // only b.offset.
      Restore(*original);
      // ASSERT ends the whole test if restoring fails, because every later case assumes it starts
      // from the original image.
      ASSERT_EQ(FirstDifference(*original, m().image()), "") << "the image as it was before this case";
    }
  }
}

}  // namespace
}  // namespace zv::test
