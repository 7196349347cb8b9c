#pragma once
// The data file: the whole image as 4,081 frames of 71 bytes, one per 64-byte chunk.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "model/Module1.h"

namespace zv::file {

inline constexpr std::size_t kFrameSize = 71;
inline constexpr std::size_t kFrameCount = 4081;
inline constexpr std::size_t kFileSize = kFrameSize * kFrameCount;  // 289,751

inline constexpr const char* kDataFileFilter = "Zvd File (*.zvd)";
inline constexpr const char* kDataFileExtension = "zvd";

// Offset of the frame of (area, record, chunk) in the file; kFileSize when outside the image.
std::size_t FrameOffset(int area, std::int64_t record, int chunk);

// Stamps the service block with m.Version and builds the file image in m.BufferOut[0..289,750].
void FileMake(Module1& m);

// Checks m.BufferIn[0..289,750] frame by frame into a staging image, cleaning titles and SysEx
// bytes, and only when every frame is sound replaces the whole image (switch LED rule applied).
// Sets m.ChkBitError to 0 (good), 1 (bad frame; errorText names it, the image is untouched) or
// 2 (sound but older than the editor). A frame that BufferIn is too short to hold is a bad frame.
void FileArrange(Module1& m, std::string& errorText);

// The conversion of an older file outside admin mode: function-switch modes 2 become 3 in global
// bytes 19..22, then the version stamp is written. Returns whether any mode changed.
bool ConvertOldFile(Module1& m);

}  // namespace zv::file
