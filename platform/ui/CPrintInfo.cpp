/*
 * The destructor needs the complete QPrinter type to delete m_printer.
 */
#include "platform/ui/CPrintInfo.h"

#include <QPrinter>

CPrintInfo::CPrintInfo() = default;

CPrintInfo::~CPrintInfo() = default;
