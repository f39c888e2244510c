// The scans of a JPEG file, counted from its markers without decoding it.
// A progressive JPEG is decoded scan by scan, each scan going over every
// block of the picture: a file of a few megabytes can hold a hundred
// thousand scans and keep the decoder busy for minutes, where a real one
// holds ten or a few dozen.
#pragma once

#include <QByteArrayView>

#include <cstdint>

namespace platform {

struct JpegScans {
    bool jpeg = false;    // the bytes begin as a JPEG file does
    int64_t scans = 0;    // the scans found, counted up to the bound given
    int64_t pixels = 0;   // width × height of its frame; 0 when none was found
};

// Counts the scans of the JPEG in bytes, stopping once more than
// `stopAfter` are found. Reads every byte at most once.
JpegScans CountJpegScans(QByteArrayView bytes, int64_t stopAfter);

// The most scans a picture of `pixels` pixels may have: what keeps its
// decoding to about as long as a few hundred scans of an ordinary picture
// take, and never fewer than any real file holds.
int64_t MaxJpegScans(int64_t pixels);

} // namespace platform
