// Pictures of the demo installation, drawn with QPainter: product photos (a stylised compressor
// with its designation), dimension drawings, group and start pictures, certificate logos.
#pragma once

#include "Katalog.h"

#include <QString>

namespace demodaten {

// Draws one picture into the folder `pics` (JPEG quality 80, the start pictures as BMP). Text is
// drawn, so a QGuiApplication must exist.
void BildZeichnen(const Bildauftrag& b, const QString& pics);

} // namespace demodaten
