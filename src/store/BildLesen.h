// Reading the pictures of the installation (article photos, dimension drawings, certificate logos,
// the start and about pictures, the print logo). A picture that cannot be decoded counts as missing
// wherever it would be shown or printed, and the user learns which file it is and why.
#pragma once

#include <QImage>
#include <QString>

// Decodes a picture file whole, its orientation tag applied. A file that is empty, not a picture,
// truncated or damaged gives a null image and, in `fehler`, one message in the user's language that
// names the file, the reason and the remedy. What the decoder writes about the file (libjpeg's and
// libpng's own lines) goes into that message instead of reaching the console on its own. A picture
// the decoder reads whole with only harmless remarks is returned, without a message.
QImage BildLesen(const QString& pfad, QString* fehler = nullptr);
