#pragma once
// The number of pages of a PDF file's text, for tests that print into files.

#include <cstddef>
#include <string>

size_t CountPdfPages(const std::string& pdf);
