// The RTF reader of the notes and help texts: any bytes as an RTF file; and any text written as
// RTF by the tender text's writer and read back.
#include "Rtf.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const QByteArray b(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    RtfLesen(b).text();
    RtfLesen(TextZuRtf(QString::fromUtf8(b))).text();
    return 0;
}
