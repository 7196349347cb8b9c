/*
 * Refreshes the editor's title tables from the byte image. Each preset, song, switch, setlist,
 * page and device title is read through TitleField and TitleText, and DevOffSet takes one byte of
 * each device's entry. Switch record k goes to TtlSw[k / kSwitches][k % kSwitches].
 */
#include "Titles.h"

#include "Helpers.h"
#include "Layout.h"

namespace zv {

void ReadTtl(Module1& m) {
  using layout::TitleField;
  for (int i = 0; i < static_cast<int>(m.TtlPst.size()); ++i) m.TtlPst[i] = TitleText(TitleField(m, AreaPst, i));
  for (int i = 0; i < static_cast<int>(m.TtlSng.size()); ++i) m.TtlSng[i] = TitleText(TitleField(m, AreaSng, i));
  for (int k = 0; k < layout::sw::kRecords; ++k) {
    m.TtlSw[k / layout::sw::kSwitches][k % layout::sw::kSwitches] = TitleText(TitleField(m, AreaSw, k));
  }
  for (int i = 0; i < static_cast<int>(m.TtlSet.size()); ++i) m.TtlSet[i] = TitleText(TitleField(m, AreaSet, i));
  for (int p = 0; p < layout::title::kBlockTitles; ++p) m.TtlPg[p] = TitleText(TitleField(m, AreaPgTtl, p));
  for (int d = 0; d < layout::dev::kDevices; ++d) m.TtlDev[d] = TitleText(TitleField(m, AreaDevTtl, d));
  for (int d = 0; d < layout::dev::kDevices; ++d) {
    m.DevOffSet[d] = layout::dev::Entry(m.DataDevInfo, d)[layout::dev::kPcOffset];
  }
}

}  // namespace zv
