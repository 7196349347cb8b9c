#pragma once
// The status line's texts of the record commands and the record transfers. Each is short enough to
// show whole in Lbl_Status; what a failure left undone goes into a caution box.

#include <QString>
#include <array>

namespace zv::status {

inline constexpr const char* kReadingCompleted = "Reading completed.";
inline constexpr const char* kWritingCompleted = "Writing completed.";
inline constexpr const char* kReadingFailed = "Reading failed.";
inline constexpr const char* kWritingFailed = "Writing failed.";
// A read or write asked for while another transfer with the unit runs: nothing was read or sent.
inline constexpr const char* kReadingRefused = "Not read: a transfer is running.";
inline constexpr const char* kWritingRefused = "Not written: a transfer is running.";
inline constexpr const char* kDefaultCompleted = "Default completed.";
inline constexpr const char* kCopyCompleted = "Copy completed";
inline constexpr const char* kCopyFailedSong = "Copy failed: no such song.";
inline constexpr const char* kCopyFailedSetlist = "Copy failed: no such setlist.";

// What a command, a menu or a drag tried while a transfer with the unit runs says: "NEW refused
// during a transfer.". Nothing was done.
inline QString Refused(const QString& what) { return what + " refused during a transfer."; }
// A question or a dialog that a command would open while a transfer runs: the command is not done.
inline constexpr const char* kNotDone = "Not done: a transfer is running.";

inline constexpr std::array kRecordTexts = {kReadingCompleted, kWritingCompleted,  kReadingFailed,    kWritingFailed,
                                            kReadingRefused,   kWritingRefused,    kDefaultCompleted, kCopyCompleted,
                                            kCopyFailedSong,   kCopyFailedSetlist, kNotDone};

}  // namespace zv::status
