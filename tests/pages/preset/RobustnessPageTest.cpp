// Any byte of the shown preset may hold any value: showing it, stepping through the IA pages and
// sets and refreshing the device titles never writes a byte.
#include "PresetPageFixture.h"

namespace zv::test {
namespace {

class PresetRobustness : public PresetPageFixture {};

TEST_F(PresetRobustness, EveryPresetByteAtAnyValueIsShownWithoutWriting) {
  // The pedal bytes are looked up only with an own setting, so they are tried with both.
  for (Byte select : {Byte{0}, Byte{1}}) {
    for (int b = select ? 104 : 0; b < (select ? 110 : 192); ++b) {
      for (int value : {0, 128, 129, 255}) {
        auto& rec = m().DataPst[7];
        rec[104] = select;
        rec[b] = static_cast<Byte>(value);
        const DeviceImage before = m();
        Select(7);
        page().Cbx_PstHldSw->setChecked(true);
        page().Btn_PstPgUp->click();
        page().Btn_PstPgDw->click();
        main->ChangeDev(0);
        main->ChangeSwTtl(0);
        Select(8);
        ASSERT_TRUE(static_cast<const DeviceImage&>(m()) == before) << "byte " << b << " = " << value;
      }
    }
  }
}

}  // namespace
}  // namespace zv::test
