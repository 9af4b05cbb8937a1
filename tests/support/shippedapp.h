#pragma once

#include "application.h"
#include "mainwindow.h"
#include "support/copyfiles.h"
#include "support/fakeplatform.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace quorvel {

// The program on a fake platform, in a home of its own holding a copy of the shipped
// database, its main window shown maximised: start() in a test's init, stop() in its
// cleanup. Tests that use it define QUORVEL_SHIPPED_DATABASE.
struct ShippedApp {
    QTemporaryDir root;
    std::unique_ptr<FakePlatform> fake;
    std::unique_ptr<Application> app;
    QString database; // the folder the program reads its catalogs from

    bool start()
    {
        fake = std::make_unique<FakePlatform>();
        fake->folders = FakeKnownFolders(root.filePath("common"), root.filePath("documents"), root.filePath("pictures"));
        database = root.filePath("common/Pellmarsh/Quorvel/Database/");
        if (!QDir().mkpath(root.filePath("documents/Pellmarsh/Quorvel/Projects"))
            || !copyFiles(QStringLiteral(QUORVEL_SHIPPED_DATABASE), database))
            return false;
        app = std::make_unique<Application>(fake->platform);
        window().showMaximized();
        return QTest::qWaitForWindowActive(&window());
    }

    void stop()
    {
        app.reset();
        fake.reset();
        QDir(root.filePath("common")).removeRecursively();
    }

    MainWindow &window() { return app->mainWindow(); }
};

} // namespace quorvel
