#pragma once
// A small scan of the tags of a web page the program wrote: the tags whose names are not among
// the ones the page writers use (a data text that slipped through unescaped shows up here), and
// how many tables were opened and closed. Comments are skipped.
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

namespace html_tags {

struct Scan {
    QStringList unknown;
    int openTables = 0;
    int closedTables = 0;
};

inline Scan ScanTags(const QString &page)
{
    static const QSet<QString> known = {QStringLiteral("html"), QStringLiteral("head"),  QStringLiteral("title"),
                                        QStringLiteral("body"), QStringLiteral("font"),  QStringLiteral("b"),
                                        QStringLiteral("br"),   QStringLiteral("table"), QStringLiteral("tr"),
                                        QStringLiteral("td"),   QStringLiteral("center"), QStringLiteral("pre"),
                                        QStringLiteral("meta")};
    Scan scan;
    QString text = page;
    text.remove(QRegularExpression(QStringLiteral("<!--.*?-->"), QRegularExpression::DotMatchesEverythingOption));
    static const QRegularExpression tag(QStringLiteral("<(/?)([^\\s>/]*)[^>]*>"));
    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString name = m.captured(2).toLower();
        if (!known.contains(name))
            scan.unknown << m.captured(0);
        if (name == QLatin1String("table"))
            (m.captured(1).isEmpty() ? scan.openTables : scan.closedTables) += 1;
    }
    // A "<" that opens no tag is a stray character of data.
    static const QRegularExpression stray(QStringLiteral("<(?![/!A-Za-z])"));
    for (auto it = stray.globalMatch(text); it.hasNext();)
        scan.unknown << it.next().captured(0);
    return scan;
}

} // namespace html_tags
