#pragma once
// One skin picture that several threads may want, drawn once.

#include <QImage>

#include "platform/ui/DrawnOnce.h"

using SkinPicture = DrawnOnce<QImage>;
