// The program's own message and input boxes, shown for real: the text they show is plain text,
// so a name or an error text with markup shows its characters.
#include "platform/msgbox.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct SeenBox {
    QStringList labels; // the texts of its labels that hold text
    bool plain = true;  // every such label shows plain text
};

} // namespace

TEST(MessageBox, ShowsMarkupInItsTextAsTyped)
{
    ASSERT_FALSE(vb::BoxScript::Active());
    const QString name = QStringLiteral("<b>Ann & \"Jo\"</b><script>x()</script>");
    const struct {
        const char *kind;
        std::function<void()> show;
    } cases[] = {
        {"message box", [&] { vb::MsgBox(name + QStringLiteral(" has no mark."), vb::vbOKOnly | vb::vbCritical, QStringLiteral("T")); }},
        {"input box", [&] { vb::InputBox(name + QStringLiteral(": new mark?"), QStringLiteral("T"), QStringLiteral("7")); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        SeenBox seen;
        auto *timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [timer, &seen] {
            auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!box)
                return;
            timer->stop();
            timer->deleteLater();
            for (QLabel *l : box->findChildren<QLabel *>()) {
                if (l->text().isEmpty())
                    continue;
                seen.labels << l->text();
                seen.plain = seen.plain && l->textFormat() == Qt::PlainText;
            }
            box->accept();
        });
        timer->start(10);
        c.show();
        ASSERT_EQ(seen.labels.size(), 1) << seen.labels.join(u'|').toStdString();
        EXPECT_TRUE(seen.labels.first().startsWith(name));
        EXPECT_TRUE(seen.plain);
    }
}
