#pragma once
// The editor's image of the unit's memory and the state values shared by every page.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zv {

using Byte = std::uint8_t;

// Device area codes: one per table of the image, used alike by the link, the dump and the data file.
enum DeviceArea : int {
  AreaPst = 0,
  AreaSng = 1,
  AreaSet = 2,
  AreaSw = 3,
  AreaPgTtl = 4,
  AreaSys = 5,
  AreaDevTtl = 6,
  AreaDevInfo = 7,
  AreaGlb = 8,
  AreaSec = 9,
};

enum CopyKind : int { KindPst = 0, KindSng = 1, KindSet = 2, KindSw = 3 };
enum CopyPart : int { PartAll = 0, PartAud = 1, PartMidi = 2, PartTtl = 3 };
enum CopyState : int { CopyPending = 0, CopyCancelled = 1, CopyConfirmed = 2 };

// The ten byte tables, one per device area, laid out as the unit keeps them.
struct DeviceImage {
  std::array<std::array<Byte, 192>, 901> DataPst{};  // 900 presets, record 900 the global preset
  std::array<std::array<Byte, 64>, 900> DataSng{};
  std::array<std::array<Byte, 256>, 64> DataSet{};
  std::array<std::array<Byte, 128>, 96> DataSw{};  // record = page * 12 + switch
  std::array<Byte, 256> DataPgTtl{};               // 16 page titles of 16 characters
  std::array<std::array<Byte, 256>, 4> DataSys{};  // 64 SysEx slots of 16 bytes
  std::array<Byte, 256> DataDevTtl{};              // 16 device titles of 16 characters
  std::array<Byte, 256> DataDevInfo{};             // 16 device entries of 16 bytes
  std::array<Byte, 64> DataGlb{};
  std::array<Byte, 64> DataSec{};

  bool operator==(const DeviceImage&) const = default;
};

inline constexpr std::size_t kTransferBufferSize = 300001;

struct Module1 : DeviceImage {
  Module1() : BufferIn(kTransferBufferSize), BufferOut(kTransferBufferSize) {}

  DeviceImage& image() { return *this; }
  const DeviceImage& image() const { return *this; }

  // Transfer buffers: a data file read or to be written, and the landing place of single
  // reads of the page-title block and the global record.
  std::vector<Byte> BufferIn;
  std::vector<Byte> BufferOut;
  std::array<Byte, 257> BufferData{};

  // Title tables, rebuilt from the image by ReadTtl. Texts hold the title bytes as they are.
  std::array<std::string, 901> TtlPst;
  std::array<std::string, 900> TtlSng;
  std::array<std::string, 64> TtlSet;
  std::array<std::array<std::string, 12>, 8> TtlSw;  // (page, switch)
  std::array<std::string, 16> TtlPg;
  std::array<std::string, 16> TtlDev;
  std::array<std::int64_t, 16> DevOffSet{};

  std::array<std::int64_t, 3> BcdNum{};
  std::array<std::int64_t, 3> Version{};  // 3, 71 once the main window has opened

  // State values
  std::int64_t ConnectDevice = 0;     // 0 none, 1 update mode, 2 normal mode
  std::int64_t ConnectDeviceOld = 0;  // the state whose text the status line shows; 3 matches none
  std::int64_t OutOfFw = 0;
  std::int64_t ForceQuit = 0;
  std::int64_t Admin = 0;
  std::int64_t AddDumpArea = 0;
  std::int64_t ChkBitError = 0;  // 0 good, 1 bad file, 2 older file

  // Copy request: the only channel between a page and the copy dialog.
  std::int64_t CopyWhat = 0;
  std::int64_t CopyArea = 0;
  std::int64_t CopyAdd = 0;
  std::int64_t CopyDone = 0;
};

}  // namespace zv
