#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace contract {

// The program's main window on one platform, driven through the window's own entry points as
// the user and the system drive it, over files in memory: the program is /opt/notes/papirel.
struct MainWindowDriver {
    virtual ~MainWindowDriver() = default;
    // Starts the program over this settings file (none when empty).
    virtual void Start(const platform::Bytes& settings) = 0;
    // The close box.
    virtual void Close() = 0;
    // The user maximises the window, then minimises it.
    virtual void MaximiseThenMinimise() = 0;
    virtual std::int16_t State() = 0;
    // The settings file as it stands.
    virtual platform::Bytes Settings() = 0;
    // How many times the program was ended.
    virtual int Ends() = 0;
};

struct MainWindowRow {
    std::string name;
    std::function<void(MainWindowDriver&)> check;
};

inline void ExpectSettingsHold(MainWindowDriver& driver, const std::vector<std::string>& lines) {
    const platform::Bytes settings = driver.Settings();
    for (const std::string& line : lines) {
        EXPECT_NE(settings.find(line + "\r\n"), platform::Bytes::npos) << line << " in\n"
                                                                       << settings;
    }
}

inline std::vector<MainWindowRow> MainWindowRows() {
    return {
        {"an untouched run writes back the very bytes it read",
         [](MainWindowDriver& driver) {
             const platform::Bytes read =
                 "[fiche]\r\nFiche_Caption=Papirel\r\nFiche_top=1010\r\nFiche_Left=1000\r\n"
                 "Fiche_width=6850\r\nFiche_Height=5200\r\nFiche_State=0\r\nC_Fond=14\r\n"
                 "C_Texte=0\r\nC_Gras=0\r\nC_Ital=0\r\nC_Taille=11\r\nTJV=-1\r\nPolice=Arial\r\n";
             driver.Start(read);
             driver.Close();
             EXPECT_EQ(driver.Settings(), read);
         }},
        {"a stored maximised state comes back in the topmost band",
         [](MainWindowDriver& driver) {
             driver.Start("[fiche]\r\nFiche_State=2\r\nTJV=-1\r\n");
             EXPECT_EQ(driver.State(), 2);
             driver.Close();
             ExpectSettingsHold(driver, {"Fiche_State=2", "TJV=-1"});
         }},
        {"the close box asked twice ends the program once",
         [](MainWindowDriver& driver) {
             driver.Start({});
             driver.Close();
             driver.Close();
             EXPECT_EQ(driver.Ends(), 1);
         }},
        {"ending minimised from maximised stores the normal frame",
         [](MainWindowDriver& driver) {
             driver.Start(
                 "[fiche]\r\nFiche_top=1500\r\nFiche_Left=1500\r\nFiche_width=6840\r\n"
                 "Fiche_Height=5190\r\nTJV=0\r\n");
             driver.MaximiseThenMinimise();
             EXPECT_EQ(driver.State(), 1);
             driver.Close();
             ExpectSettingsHold(driver, {"Fiche_State=1", "Fiche_top=1500", "Fiche_Left=1500",
                                         "Fiche_width=6840", "Fiche_Height=5190"});
         }},
    };
}

// Runs every row on a fresh program from `makeDriver`.
inline void CheckMainWindowRows(
    const std::function<std::unique_ptr<MainWindowDriver>()>& makeDriver) {
    for (const MainWindowRow& row : MainWindowRows()) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<MainWindowDriver> driver = makeDriver();
        row.check(*driver);
    }
}

}  // namespace contract
