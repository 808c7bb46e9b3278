// The picture program's folder and savers (pictures.h).
#include "pictures.h"

#include "windows.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace pictures {

QString Folder()
{
    QString folder = qEnvironmentVariable("TESSOLIN_SHOT_DIR");
    // An empty value, whether unset or set to nothing, falls back to a pictures folder beside the
    // executable.
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath() + QStringLiteral("/pictures");
    // The result of mkpath is not checked. A folder that cannot be made shows up later as a failed
    // save.
    QDir().mkpath(folder);
    return folder;
}

void Save(QWidget *window, const QString &name)
{
    const QString path = Folder() + u'/' + name + QStringLiteral(".png");
    // EXPECT lets the scene go on after a failed save and prints the path.
    EXPECT_TRUE(ui::SavePng(window, path)) << path.toStdString();
}

void SavePage(const vb::PrintedDoc &doc, int page, int dpi, const QString &name)
{
    const QString path = Folder() + u'/' + name + QStringLiteral(".png");
    EXPECT_TRUE(vb::RenderPrintPage(doc, page, dpi).save(path)) << path.toStdString();
}

void SaveLastPrinted(const QString &name, int dpi)
{
    const QList<vb::PrintedDoc> &docs = vb::PrinterRecorder::Docs();
    // ASSERT returns from this function only. The calling scene goes on without the picture,
    // marked failed.
    ASSERT_FALSE(docs.isEmpty()) << name.toStdString() << ": nothing printed";
    SavePage(docs.constLast(), 0, dpi, name);
}

} // namespace pictures
