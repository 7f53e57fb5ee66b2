#include "toolkit/application.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

void installFontSubstitutions()
{
    // The marks a text box shows for units it cannot hold as themselves
    // (␍ ␊ ␤ ¶ U+FFFD) are not all in the CJK faces or the default face;
    // Symbola has every one. Naming it puts it ahead of fontconfig's own
    // fallback, which may find another face or none at all.
    const QString marks = QStringLiteral("Symbola");

    // The designs name the Windows faces; these are their closest Debian
    // counterparts, with Noto CJK as the last resort so that no Chinese text
    // is ever drawn as boxes.
    QFont::insertSubstitutions(QStringLiteral("楷体_GB2312"),
                               { QStringLiteral("AR PL KaitiM GB"),
                                 QStringLiteral("Noto Serif CJK SC"),
                                 QStringLiteral("Noto Sans CJK SC"), marks });
    QFont::insertSubstitutions(QStringLiteral("宋体"),
                               { QStringLiteral("AR PL SungtiL GB"),
                                 QStringLiteral("Noto Serif CJK SC"),
                                 QStringLiteral("Noto Sans CJK SC"), marks });
    // A box without a font of its own uses the default one.
    QFont::insertSubstitution(QApplication::font().family(), marks);
}

void setUpApplication(QApplication &app)
{
    installFontSubstitutions();

    // The standard buttons of the message boxes ("确定", "是", "否") come from
    // Qt's own translations, whatever the user's locale.
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_zh_CN"), dir))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;

    // The program ends when no window is loaded any more, not when the last
    // one is hidden: the window set says when (see WindowSet::emptied).
    app.setQuitOnLastWindowClosed(false);
}
