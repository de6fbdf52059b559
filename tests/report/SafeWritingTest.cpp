// Export PDF and Report Details write their files safely: onto a full disk,
// into a folder that cannot be written and onto a named pipe each says why,
// shows no "Saved" notice and leaves the file that was there whole. The
// details file keeps the format files saved by earlier versions have.
#include "widgets/Messages.h"
#include "report/PrinterJobs.h"
#include "report/Printing.h"
#include "report/ReportDetails.h"
#include "shell/ToolWindow.h"
#include "common/FileLookup.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include "support/Modal.h"
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zentrova;

namespace zentrova {
void PrintTo(const ReportDetails& d, std::ostream* os)
{
    *os << "{" << d.project.toStdString() << " | " << d.preparedBy.toStdString() << " | "
        << d.checkedBy.toStdString() << "}";
}
} // namespace zentrova

namespace {

class SheetWindow : public ToolWindow {
public:
    SheetWindow()
        : ToolWindow(QStringLiteral("frmTestSheet"), QStringLiteral("Test Sheet"))
    {
        addPrintMenu();
        report.title = QStringLiteral("Test Sheet");
        report.sections.push_back({QStringLiteral("Inputs"), {{QStringLiteral("Design Pressure (psig)"), QStringLiteral("740")}}});
    }
    Report report;

protected:
    void Print_Click() override { PrintReportOrSay(this, report); }
};

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The folder a file is written into, made full, read-only or given a named
// pipe at the file's name. A full or read-only disk is a small tmpfs mounted
// for the test, which needs root; read-only falls back to a folder without
// write permission for other users.
class Place {
public:
    enum class Kind { FullDisk, ReadOnly, Fifo };

    Place(Kind kind, const QString& fileName, const QByteArray& old)
        : m_kind(kind)
        , m_folder(m_dir.filePath(QStringLiteral("place")))
        , m_file(QDir(m_folder).filePath(fileName))
        , m_old(old)
    {
        QDir().mkpath(m_folder);
        const bool root = ::geteuid() == 0;
        if (kind != Kind::Fifo && root) {
            if (::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", 0, "size=128k") != 0) {
                m_skip = QStringLiteral("a tmpfs could not be mounted: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
                return;
            }
            m_mounted = true;
        }
        if (kind == Kind::Fifo) {
            ::mkfifo(QFile::encodeName(m_file).constData(), 0644);
            m_expected = QStringLiteral("named pipe");
            return;
        }
        writeAll(m_file, old);
        if (kind == Kind::FullDisk) {
            if (!m_mounted) {
                m_skip = QStringLiteral("a full disk needs a tmpfs mounted for the test, which needs root");
                return;
            }
            fill();
            m_expected = QStringLiteral("the disk is full");
        } else if (m_mounted) {
            ::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=128k");
            m_expected = QStringLiteral("read-only");
        } else {
            QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner);
            m_expected = QStringLiteral("the folder may not be written");
        }
    }
    ~Place()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;

    QString skip() const { return m_skip; }
    QString file() const { return m_file; }
    QString expectedReason() const { return m_expected; }
    // The file that was there is as it was (the pipe is still a pipe).
    bool oldFileWhole() const
    {
        struct stat st {};
        if (m_kind == Kind::Fifo)
            return ::lstat(QFile::encodeName(m_file).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
        return readAll(m_file) == m_old;
    }
    // Nothing but the old file (and the filler) is left behind.
    QStringList leftovers() const
    {
        QStringList names = QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        names.removeAll(QFileInfo(m_file).fileName());
        names.removeAll(QStringLiteral("filler"));
        return names;
    }

private:
    // Fills the disk to its last byte.
    void fill()
    {
        const int fd = ::open(QFile::encodeName(QDir(m_folder).filePath(QStringLiteral("filler"))).constData(),
                              O_WRONLY | O_CREAT, 0644);
        const std::string block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        while (::write(fd, block.data(), 1) > 0) {
        }
        ::close(fd);
    }

    Kind m_kind;
    QTemporaryDir m_dir;
    QString m_folder;
    QString m_file;
    QByteArray m_old;
    QString m_skip;
    QString m_expected;
    bool m_mounted = false;
};

const char* kindName(Place::Kind k)
{
    return k == Place::Kind::FullDisk ? "full disk" : k == Place::Kind::ReadOnly ? "read-only folder" : "named pipe";
}

class SafeWriting : public ::testing::TestWithParam<Place::Kind> {
protected:
    void SetUp() override
    {
        SharedPrinter().setOutputFileName(QString());
        SharedPrinter().setOutputFormat(QPrinter::NativeFormat);
    }
    void TearDown() override
    {
        SetSaveFileChooser({});
        SetReportDetailsFile(QString());
    }
};

TEST_P(SafeWriting, ExportPdfSaysWhyAndKeepsTheOldFile)
{
    Place place(GetParam(), QStringLiteral("sheet.pdf"), QByteArrayLiteral("%PDF-1.4 the sheet exported before\n%%EOF\n"));
    if (!place.skip().isEmpty())
        GTEST_SKIP() << place.skip().toStdString();
    SheetWindow w;
    SetSaveFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return place.file(); });
    MessageRecorder messages;
    w.menuAction(QStringLiteral("ExportPdf"))->trigger();
    ASSERT_EQ(messages.stops.size(), 1) << kindName(GetParam());
    EXPECT_TRUE(messages.stops[0].contains(place.expectedReason())) << messages.stops[0].toStdString();
    EXPECT_TRUE(messages.stops[0].contains(QStringLiteral("left as it was"))) << messages.stops[0].toStdString();
    EXPECT_FALSE(w.noticeText().startsWith(QStringLiteral("Saved"))) << w.noticeText().toStdString();
    EXPECT_TRUE(place.oldFileWhole()) << kindName(GetParam());
    EXPECT_TRUE(place.leftovers().isEmpty()) << place.leftovers().join(' ').toStdString();
}

// Through the menu item, as the user does it: Save says why, the dialog
// stays with what was typed, and the notice never says "Saved".
TEST_P(SafeWriting, ReportDetailsSaysWhyAndKeepsTheOldFile)
{
    const QByteArray old = QByteArrayLiteral("[Report]\nCheckedBy=\nLineTag=\nPreparedBy=\nProject=Kept\n");
    Place place(GetParam(), QStringLiteral("Report Details.ini"), old);
    if (!place.skip().isEmpty())
        GTEST_SKIP() << place.skip().toStdString();
    SetReportDetailsFile(place.file());
    SheetWindow w;
    MessageRecorder messages;
    bool stayedOpen = false;
    EXPECT_TRUE(test_support::WithModal<QDialog>([&] { w.menuAction(QStringLiteral("ReportDetails"))->trigger(); },
                        [&](QDialog* d) {
                            d->findChild<QLineEdit*>(QStringLiteral("txtProject"))->setText(QStringLiteral("New"));
                            d->accept();
                            stayedOpen = d->isVisible();
                            d->reject();
                        }));
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(messages.stops.size(), 1) << kindName(GetParam());
    EXPECT_TRUE(messages.stops[0].contains(place.expectedReason())) << messages.stops[0].toStdString();
    EXPECT_FALSE(w.noticeText().startsWith(QStringLiteral("Saved"))) << w.noticeText().toStdString();
    EXPECT_TRUE(place.oldFileWhole()) << kindName(GetParam());
    EXPECT_TRUE(place.leftovers().isEmpty()) << place.leftovers().join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Places, SafeWriting,
                         ::testing::Values(Place::Kind::FullDisk, Place::Kind::ReadOnly, Place::Kind::Fifo),
                         [](const auto& info) {
                             return info.param == Place::Kind::FullDisk   ? std::string("FullDisk")
                                 : info.param == Place::Kind::ReadOnly ? std::string("ReadOnly")
                                                                       : std::string("Fifo");
                         });

// Saved, the notice names the file, and only then.
TEST(ReportDetailsFile, SavedNoticeAfterTheFileIsWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Report Details.ini"));
    SetReportDetailsFile(path);
    SheetWindow w;
    EXPECT_TRUE(test_support::WithModal<QDialog>([&] { w.menuAction(QStringLiteral("ReportDetails"))->trigger(); },
                        [](QDialog* d) {
                            d->findChild<QLineEdit*>(QStringLiteral("txtProject"))->setText(QStringLiteral("P-7"));
                            d->accept();
                        }));
    EXPECT_EQ(w.noticeText(), QStringLiteral("Saved the report details in %1").arg(path));
    EXPECT_EQ(LoadReportDetails().project, QStringLiteral("P-7"));
    SetReportDetailsFile(QString());
}

// A named pipe at the file's name is refused unopened when the details are
// read too: the dialog opens at once, empty, and says why.
TEST(ReportDetailsFile, PipeIsRefusedWhenRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Report Details.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    SetReportDetailsFile(path);
    QString problem;
    EXPECT_EQ(LoadReportDetails(&problem), ReportDetails{});
    EXPECT_TRUE(problem.contains(QStringLiteral("is a named pipe, not a file"))) << problem.toStdString();
    ReportDetailsDialog d;
    auto* why = d.findChild<QLabel*>(QStringLiteral("lblDetailsProblem"));
    ASSERT_NE(why, nullptr);
    EXPECT_EQ(why->text(), problem);
    SetReportDetailsFile(QString());
}

// Files saved by earlier versions (through Qt's settings class) read as they
// were, and a file saved now reads the same through that class: blanks at
// the ends, commas, semicolons, quotes, backslashes, a leading @, tabs and
// characters beyond ASCII all survive both ways. The line tag an earlier
// version kept there is passed over and not written again.
TEST(ReportDetailsFile, SameFormatAsEarlierVersionsBothWays)
{
    const ReportDetails cases[] = {
        {QStringLiteral("P-1024 Crude Unit Revamp"), QStringLiteral("A. Engineer"), QStringLiteral("B. Checker")},
        {QStringLiteral("Unit 3, phase 2; tie-ins = 14"), QStringLiteral("@home"), QStringLiteral("C:\\jobs\\x\ttab")},
        {QString::fromUtf8("Kühlwasser – Ø 150 °F 日本 \xF0\x9F\x94\xA7"), QStringLiteral("[section]"),
         QStringLiteral("  spaced  ")},
        {QStringLiteral("'single' #hash"), QString(), QStringLiteral("\"Q\" Checker")},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Report Details.ini"));
    SetReportDetailsFile(path);
    for (const ReportDetails& c : cases) {
        QFile::remove(path);
        {
            QSettings s(path, QSettings::IniFormat);
            s.beginGroup(QStringLiteral("Report"));
            s.setValue(QStringLiteral("Project"), c.project);
            s.setValue(QStringLiteral("LineTag"), QStringLiteral("8\"-P-1301-A1A, the old shared tag"));
            s.setValue(QStringLiteral("PreparedBy"), c.preparedBy);
            s.setValue(QStringLiteral("CheckedBy"), c.checkedBy);
        }
        EXPECT_EQ(LoadReportDetails(), c) << c.project.toStdString() << "\n" << readAll(path).toStdString();

        QFile::remove(path);
        ASSERT_TRUE(SaveReportDetails(c));
        QSettings s(path, QSettings::IniFormat);
        s.beginGroup(QStringLiteral("Report"));
        const ReportDetails back{s.value(QStringLiteral("Project")).toString(),
                                 s.value(QStringLiteral("PreparedBy")).toString(),
                                 s.value(QStringLiteral("CheckedBy")).toString()};
        EXPECT_EQ(back, c) << readAll(path).toStdString();
        EXPECT_FALSE(s.contains(QStringLiteral("LineTag")));
        EXPECT_EQ(LoadReportDetails(), c) << readAll(path).toStdString();
    }
    SetReportDetailsFile(QString());
}

// A tool window whose data file came from the current folder, although it
// differs from the program's copy, says so in its notice line when it opens.
class DataWindow : public ToolWindow {
public:
    explicit DataWindow(const char* file)
        : ToolWindow(QStringLiteral("frmTestData"), QStringLiteral("Test Data"))
    {
        path = QString::fromStdString(FindDataFile(file));
    }
    QString path;
};

TEST(DataFileNotice, NamesACurrentFolderFileThatDiffers)
{
    QTemporaryDir cwd, program;
    writeAll(QDir(cwd.path()).filePath(QStringLiteral("Hard.CSV")), "mine\n");
    writeAll(QDir(program.path()).filePath(QStringLiteral("Hard.CSV")), "shipped\n");
    writeAll(QDir(cwd.path()).filePath(QStringLiteral("Gage.CSV")), "same\n");
    writeAll(QDir(program.path()).filePath(QStringLiteral("Gage.CSV")), "same\n");
    const QString oldCwd = QDir::currentPath();
    const std::string oldProgram = ProgramDirectory();
    QDir::setCurrent(cwd.path());
    SetProgramDirectory(program.path().toStdString());
    {
        DataWindow differs("Hard.CSV");
        differs.show();
        EXPECT_EQ(differs.path, QStringLiteral("Hard.CSV")); // still taken, the current folder first
        EXPECT_TRUE(differs.noticeShown());
        EXPECT_EQ(differs.noticeText(),
                  QStringLiteral("Hard.CSV is read from the current folder %1; it differs from the program's copy in %2.")
                      .arg(QDir::toNativeSeparators(QDir::currentPath()), program.path()));
        DataWindow same("Gage.CSV");
        same.show();
        EXPECT_FALSE(same.noticeShown()) << same.noticeText().toStdString();
    }
    QDir::setCurrent(oldCwd);
    SetProgramDirectory(oldProgram);
}

} // namespace
