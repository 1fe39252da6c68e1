#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

class QWidget;

namespace TestSupport {

// Registers the built SPIonic font with the application (once).
void registerSPIonicFont();

// Makes the program's windows in a fresh temporary working folder, with dialogs answered by
// the test and the SPIonic font present or deliberately absent; destroys them afterwards.
class Program
{
public:
    struct Options
    {
        bool fontInstalled = true;
        QByteArray sources; // written as Sources.txt unless null
        bool writeSources = true;
    };

    Program();
    explicit Program(const Options& options);
    ~Program();

    QString folder() const { return m_dir.path(); }
    QString file(const QString& name) const;
    static void writeFile(const QString& path, const QByteArray& bytes);
    static QByteArray readFile(const QString& path);

private:
    void start(const Options& options);
    QTemporaryDir m_dir;
    QString m_previousFolder;
};

// Makes the windows in the folder as it stands (for tests that prepare files themselves).
void createWindowsIn(const QString& folder, bool fontInstalled = true);

} // namespace TestSupport
