#pragma once

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>
#include <utility>
#include <vector>

#include "TestContent.h"
#include "content/ContentDatabase.h"
#include "platform/MessageBox.h"
#include "shell/Main.h"

// A main window over the test content (TestContent.h), with its settings in a
// temporary folder and its message boxes recorded instead of shown.
class MainWindowFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        SetMessageHook(
            [this](QMessageBox::Icon, const QString& text) { messages.push_back(text); });
        database.OpenFile(TestContentPath());
    }

    void TearDown() override {
        window.reset();
        SetMessageHook({});
    }

    // Writes the settings file before the window reads it.
    void StoreSettings(std::initializer_list<std::pair<const char*, QVariant>> values) {
        QSettings store(QStringLiteral("Zirvan"), QStringLiteral("ZirvanV2"));
        for (const auto& [name, value] : values) {
            store.setValue(name, value);
        }
    }

    QSettings::SettingsMap StoredSettings() {
        QSettings store(QStringLiteral("Zirvan"), QStringLiteral("ZirvanV2"));
        QSettings::SettingsMap map;
        for (const QString& key : store.allKeys()) {
            map[key] = store.value(key);
        }
        return map;
    }

    // A window closes the content at its end, so each new window opens it again.
    TfMain& Open() {
        window.reset();
        if (!database.IsOpen()) {
            database.OpenFile(TestContentPath());
        }
        window = std::make_unique<TfMain>(database);
        return *window;
    }

    // A window over the content at `path` instead of the test content.
    TfMain& OpenContent(const QString& path) {
        window.reset();
        database.Close();
        database.OpenFile(path);
        return Open();
    }

    QTemporaryDir settingsDir;
    ContentDatabase database;
    std::unique_ptr<TfMain> window;
    std::vector<QString> messages;
};
