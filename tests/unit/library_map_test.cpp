// The libraries' map (src/CMakeLists.txt, written out as library_map.txt) and
// the include lines of every file under src/: a file includes headers of its
// own library, or public headers of a library its library uses (directly or
// through another one). The map itself points one way and says nothing the
// sources do not do.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

struct Unit {
    std::vector<std::string> uses; // as the map lists them
    std::set<std::string> publicHeaders;
    int order = 0; // place in the map
};

struct LibraryMap {
    std::map<std::string, Unit> units;

    // Every unit `from` may include: itself and all it uses, directly or not.
    std::set<std::string> reachable(const std::string& from) const {
        std::set<std::string> seen{from};
        std::vector<std::string> todo{from};
        while (!todo.empty()) {
            const std::string u = todo.back();
            todo.pop_back();
            const auto it = units.find(u);
            if (it == units.end())
                continue;
            for (const std::string& v : it->second.uses)
                if (seen.insert(v).second)
                    todo.push_back(v);
        }
        return seen;
    }
};

LibraryMap parseMap(const QString& text) {
    LibraryMap map;
    int order = 0;
    for (const QString& rawLine : text.split(u'\n')) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype colon = line.indexOf(u':');
        const qsizetype bar = line.indexOf(u'|');
        if (colon < 0 || bar < colon)
            continue;
        Unit unit;
        unit.order = order++;
        for (const QString& u :
             line.mid(colon + 1, bar - colon - 1).split(u' ', Qt::SkipEmptyParts))
            unit.uses.push_back(u.toStdString());
        for (const QString& h : line.mid(bar + 1).split(u' ', Qt::SkipEmptyParts))
            unit.publicHeaders.insert(h.toStdString());
        map.units[line.left(colon).toStdString()] = unit;
    }
    return map;
}

// The unit of a file at `path` below src/: its folder, or "main" for main.cpp.
std::string unitOf(const std::string& path) {
    const std::size_t slash = path.find('/');
    return slash == std::string::npos ? "main" : path.substr(0, slash);
}

// Why `unit` may not include `header` (an include name such as
// "pages/page.h"), or nothing when it may. Names without a folder are the
// build's own (rzn_version.h, moc output) or a file beside the includer.
std::optional<std::string> refusal(const LibraryMap& map, const std::string& unit,
                                   const std::string& header) {
    if (header.find("..") != std::string::npos)
        return "reaches out of its folder with ..";
    const std::size_t slash = header.find('/');
    if (slash == std::string::npos)
        return std::nullopt;
    const std::string library = header.substr(0, slash);
    if (library == unit)
        return std::nullopt;
    const auto target = map.units.find(library);
    if (target == map.units.end())
        return "includes from " + library + ", which is no library of the map";
    if (!map.reachable(unit).count(library))
        return "includes " + library + ", which " + unit + " does not use in the map";
    if (!target->second.publicHeaders.count(header))
        return "includes a header " + library + " does not publish";
    return std::nullopt;
}

class SourceIncludes : public ::testing::Test {
protected:
    void SetUp() override {
        QFile file(QStringLiteral(RZN_LIBRARY_MAP));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << RZN_LIBRARY_MAP;
        map = parseMap(QString::fromUtf8(file.readAll()));
        ASSERT_TRUE(map.units.count("config") && map.units.count("app") && map.units.count("main"))
            << "the map lists too little: " << RZN_LIBRARY_MAP;
    }
    LibraryMap map;
};

TEST_F(SourceIncludes, TheCheckRefusesWhatRunsAgainstTheMap) {
    struct Case {
        const char* unit;
        const char* header;
        bool allowed;
    };
    const Case cases[] = {
        {"pages", "pages/input_rules.h", true},         // its own private header
        {"pages", "widgets/select_list.h", true},       // a public header of a library it uses
        {"pages", "config/schema/values.h", true},      // ... and of one further down
        {"monitor", "config/config_image.h", true},     // through link and pages
        {"pages", "widgets/fusion_internals.h", false}, // private to widgets
        {"pages", "monitor/main_status_page.h", false}, // upwards
        {"config", "link/frame.h", false},              // config uses nothing of ours
        {"status", "texts/ui_texts.h", false},          // sideways
        {"cli", "app/main_window.h", false},            // the command line links no window
        {"pages", "../app/main_window.h", false},
        {"pages", "nowhere/thing.h", false},
        {"app", "rzn_version.h", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!refusal(map, c.unit, c.header).has_value(), c.allowed)
            << c.unit << " including " << c.header;
}

TEST_F(SourceIncludes, EveryIncludeUnderSrcFollowsTheMap) {
    const QString src = QStringLiteral(RZN_SOURCE_DIR "/src");
    const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"));
    std::map<std::string, std::set<std::string>> usedDirectly;
    int files = 0;
    QDirIterator it(src, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const std::string relative = QDir(src).relativeFilePath(path).toStdString();
        const std::string unit = unitOf(relative);
        ++files;
        if (!map.units.count(unit)) {
            ADD_FAILURE() << "src/" << relative << " is in " << unit
                          << ", a folder the library map does not name";
            continue;
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << relative;
        QTextStream in(&file);
        int lineNumber = 0;
        while (!in.atEnd()) {
            const QString line = in.readLine();
            ++lineNumber;
            const QRegularExpressionMatch m = include.match(line);
            if (!m.hasMatch())
                continue;
            const std::string header = m.captured(1).toStdString();
            if (const auto why = refusal(map, unit, header))
                ADD_FAILURE() << "src/" << relative << ":" << lineNumber << " " << *why << ": "
                              << header;
            const std::size_t slash = header.find('/');
            if (slash != std::string::npos && header.substr(0, slash) != unit)
                usedDirectly[unit].insert(header.substr(0, slash));
        }
    }
    EXPECT_GT(files, 100) << "the source tree was not found at " << src.toStdString();
    // The map says no more than the sources do, and points one way.
    for (const auto& [name, unit] : map.units)
        for (const std::string& use : unit.uses) {
            EXPECT_TRUE(usedDirectly[name].count(use))
                << name << " uses " << use << " in the map, but no file of it includes it";
            ASSERT_TRUE(map.units.count(use)) << name << " uses " << use << ", not in the map";
            EXPECT_LT(map.units.at(use).order, unit.order)
                << name << " uses " << use << ", which comes after it in the map";
        }
}

} // namespace
