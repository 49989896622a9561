#pragma once
// A compound file (the container of Excel 97-2003 workbooks), version 3 with
// 512-byte sectors, whose root storage holds one stream.
//
// Streams shorter than the 4096-byte cutoff belong in a mini stream, which
// this writer does not make: a shorter stream is padded with zeros to the
// cutoff, which the formats stored this way ignore after their last record.

#include <string>

// The whole file; the name has at most 31 characters and the stream less than 4 GiB.
std::string BuildCompoundFile(const std::u16string& streamName, std::string stream);
