#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace Platform {
class XmlDocument;
}

namespace Telvane2 {
class clsAnalyzer;
class clsResultsHolder;
class clsTelvane2;
}  // namespace Telvane2

namespace TelvaneExport {

class clsDefinition;

// The export program: loads a lap file, analyses and ranks each of its
// data sets (every class, then every course several classes share) and
// writes the outputs an export definition lists, without a window.
namespace basTelvaneExport {

// The title of the program's message boxes.
QString ProgramTitle();

// The program's arguments, which arrive already split, joined back into the
// one command line the words are read from: single spaces between them, an
// argument holding a space in double quotes, empty ones kept.
QString JoinArguments(const QStringList& arguments);
// The words of a command line: split at single spaces outside double quotes,
// quotes removed, each word trimmed.
QStringList SplitCommandLine(const QString& commandLine);

// Runs the program on its arguments (without the program's own name); the
// definition file is looked up in `programFolder`. 0 when the export ran
// through; otherwise the failure was shown, or the words were not three.
int Main(const QStringList& arguments, const QString& programFolder);

// Writes every output of `definition` for every data set of `root` into
// `outputFolder`. The analyzer and the holder are cleared and refilled for
// each data set; a data set is analysed and ranked once, and only when the
// definition lists an output. Raises Platform::RuntimeError on the failures
// that stop a run; what was written before stays.
void ExportDataSets(Telvane2::clsTelvane2& root, const clsDefinition& definition,
                    const QString& outputFolder, Telvane2::clsAnalyzer& analyzer,
                    Telvane2::clsResultsHolder& holder);

// The intermediate documents of one data set: from an executed analyzer,
// and from a ranked holder.
std::shared_ptr<Platform::XmlDocument> CreateAnalyzedXml(Telvane2::clsTelvane2& root,
                                                         const Telvane2::clsAnalyzer& analyzer);
std::shared_ptr<Platform::XmlDocument> CreateResultsXml(Telvane2::clsTelvane2& root,
                                                        const Telvane2::clsResultsHolder& holder);

// The path of one output: the folder, a separator and the name, with every
// "%keyword%" and "%class%" replaced. The two values come from the lap file,
// so a part of the path that they fill must stay one file or folder name;
// otherwise Platform::RuntimeError is raised and nothing is to be written.
QString OutputPath(const QString& outputFolder, const QString& outputFileName,
                   const QString& keyword, const QString& dataSetFileName);

}  // namespace basTelvaneExport
}  // namespace TelvaneExport
