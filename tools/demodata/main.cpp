// demodata: writes the demo installation (exports, pictures, installed files) into a program
// folder. The build runs it after the property library and its fluid files are in place.
//   demodata --ziel DIR [--scale N] [--klein] [--ohne-bilder] [--bibliothek FILE] [--fluids DIR]
#include "Defs.h"
#include "Installation.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <memory>

using namespace demodaten;

namespace {

QtMessageHandler standardAusgabe = nullptr;

// The offscreen platform complains about a missing runtime folder, which a build never has; the
// build output should show the generator's report only.
void Meldung(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    if (text.contains(QLatin1String("XDG_RUNTIME_DIR"))) return;
    if (standardAusgabe) standardAusgabe(typ, kontext, text);
}

} // namespace

int main(int argc, char** argv) {
    bool bilder = true;
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]) == "--ohne-bilder") bilder = false;
    // Text in pictures needs fonts, and fonts need a GUI application; no screen is needed.
    if (bilder && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    standardAusgabe = qInstallMessageHandler(Meldung);
    std::unique_ptr<QCoreApplication> app;
    if (bilder)
        app = std::make_unique<QGuiApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);

    QTextStream aus(stdout), fehler(stderr);
    try {
        DemoAuftrag a;
        a.bilder = bilder;
        const QStringList args = QCoreApplication::arguments().mid(1);
        for (int i = 0; i < args.size(); ++i) {
            const QString& w = args[i];
            auto wert = [&]() {
                if (i + 1 >= args.size()) throw SelkonError(QStringLiteral("%1 needs a value").arg(w));
                return args[++i];
            };
            if (w == QLatin1String("--ziel"))
                a.ziel = wert();
            else if (w == QLatin1String("--scale")) {
                bool ok = false;
                a.optionen.scale = wert().toInt(&ok);
                if (!ok) throw SelkonError(QStringLiteral("--scale needs a whole number"));
            } else if (w == QLatin1String("--klein"))
                a.optionen.klein = true;
            else if (w == QLatin1String("--ohne-bilder"))
                continue;
            else if (w == QLatin1String("--bibliothek"))
                a.bibliothek = wert();
            else if (w == QLatin1String("--fluids"))
                a.fluids = wert();
            else
                throw SelkonError(QStringLiteral("unknown argument %1").arg(w));
        }
        if (a.ziel.isEmpty())
            throw SelkonError(QStringLiteral("usage: demodata --ziel DIR [--scale N] [--klein] "
                                             "[--ohne-bilder] [--bibliothek FILE] [--fluids DIR]"));
        if (a.bibliothek.isEmpty()) a.bibliothek = DateiSuchen(a.ziel, QStringLiteral("ASEREP32.so"));
        if (a.fluids.isEmpty()) a.fluids = DateiSuchen(a.ziel, QStringLiteral("reflibs"));
        const DemoErgebnis e = DemoInstallationSchreiben(a);
        for (const QString& z : e.protokoll)
            aus << z << '\n';
        return 0;
    } catch (const std::exception& ex) {
        fehler << "demodata: " << QString::fromUtf8(ex.what()) << '\n';
        return 1;
    }
}
