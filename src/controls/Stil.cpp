#include "Stil.h"

QString ProgrammVersion() {
    return QStringLiteral("Selkon " SELKON_VERSION);
}

QColor FensterBlau() {
    return QColor(214, 227, 247);
}

QColor CyanBlau() {
    return QColor(0, 189, 242);
}

QColor StreifenBlau() {
    return QColor(14, 34, 69);
}

QStringList SchriftFamilien() {
    // Qt takes the first family of the list that the font database knows, without fontconfig's
    // aliases: where Arial itself is not installed, its metric twin must come before the CJK faces.
    return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans CJK SC"),
            QStringLiteral("Noto Sans CJK KR")};
}

QFont OstrelSchrift(int pixel, bool fett) {
    QFont f;
    f.setFamilies(SchriftFamilien());
    if (pixel > 0) f.setPixelSize(pixel);
    if (fett) f.setBold(true);
    return f;
}

QString UeberschriftStil(int pixel, const char* rest) {
    const QString schrift = pixel > 0 ? QStringLiteral("font: bold %1px Arial;").arg(pixel)
                                      : QStringLiteral("font-weight: bold;");
    return QStringLiteral("QLabel { background: rgb(0,189,242); color: white; %1 %2 }")
        .arg(schrift, QLatin1String(rest));
}
