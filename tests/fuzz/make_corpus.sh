#!/usr/bin/env bash
# Writes the seed corpus of the file-reader fuzz target into tests/fuzz/corpus (see the input form
# at the top of FileReadersFuzz.cpp). Run it again after changing that form.
set -euo pipefail
cd "$(dirname "$0")"
rm -rf corpus
mkdir corpus

seed() { printf "$2" > "corpus/$1"; }
# An edit of the sound data file: a 3-byte offset, high first, and the value.
edit() { printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 >> 16)) $((($1 >> 8) & 255)) $(($1 & 255)) "$2"; }

line='\x10\x11\x12\x13\x14\x15\x16\x17\x20\x20\xf7'
endline='\x10\x11\x12\x13\x14\x15\x16\x17\x30\x31\xf7'
long=''
for _ in $(seq 60); do long+='\x41'; done

# Firmware files
seed fw-empty '\x00'
seed fw-three-lines-and-end "\\x00${line}${line}${line}${endline}"
seed fw-bytes-after-end "\\x00${line}${endline}${line}\\x01\\x02"
seed fw-no-final-f7 "\\x00${line}${line}\\x10\\x11"
seed fw-line-too-long "\\x00${line}${long}\\xf7"
seed fw-short-end-mark '\x00\x30\x31\xf7\x00\x00\x00\x00\x00\x00\x30\x31\xf7'

# Data files given whole (all of them too short)
seed data-empty '\x01'
seed data-one-frame '\x01\xf5\x09\x00\x00\x00\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1a\x1b\x1c\x1d\x1e\x1f\x20\x21\x22\x23\x24\x25\x26\x27\x28\x29\x2a\x2b\x2c\x2d\x2e\x2f\x30\x31\x32\x33\x34\x35\x36\x37\x38\x39\x3a\x3b\x3c\x3d\x3e\x3f\x40\xf7'

# Sound files of a base image, with edits
seed data-factory '\x02\x00'
seed data-pattern '\x02\x01'
seed data-older-version "\\x02\\x00$(edit 289702 2)$(edit 289634 2)"         # stamp 2, a mode 2 to convert
seed data-bad-start "\\x02\\x00$(edit 0 0)"
seed data-bad-last-end "\\x02\\x01$(edit 289750 0)"
seed data-bad-record-index "\\x02\\x00$(edit 191916 1)"                     # song 0 says record 256
seed data-title-and-sysex "\\x02\\x00$(edit 196 5)$(edit 287911 200)"       # cleaned on reading
seed data-both-leds "\\x02\\x00$(edit 273998 1)$(edit 274054 2)"            # switch LED rule
