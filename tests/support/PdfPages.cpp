/*
 * Counts the "/Type /Page" matches, leaving out "/Type /Pages", which marks page tree nodes.
 */
#include "tests/support/PdfPages.h"

size_t CountPdfPages(const std::string& pdf)
{
    size_t pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        pages += pdf.compare(at, 12, "/Type /Pages") != 0;
    return pages;
}
