/*
 * Reads the optional JSON sources and pulls typed fields out of their objects, reporting each
 * failure against the file and a line. ReadJsonDocument turns a parse error's byte offset into a
 * line number, while the field readers take the line from their caller.
 */
#include "JsonInput.h"

#include "BuildError.h"
#include "InputFile.h"

using nlohmann::json;

json ReadJsonDocument(const QString& path) {
    const QByteArray bytes = ReadInputText(path).toUtf8();
    try {
        return json::parse(bytes.constData(), bytes.constData() + bytes.size());
    } catch (const json::parse_error& e) {
        const int line =
            int(QByteArray::fromRawData(bytes.constData(),
                                        qsizetype(std::min<size_t>(e.byte, bytes.size())))
                    .count('\n')) +
            1;
        FailInput(path, line, QString("not valid JSON: ") + e.what());
    }
}

QString JsonText(const json& object, const char* key, const QString& path, int line) {
    // Calling find is only valid on an object, so anything else, such as an array or a number,
    // falls through to the "no text field" failure.
    const auto it = object.is_object() ? object.find(key) : object.end();
    if (!object.is_object() || it == object.end() || !it->is_string()) {
        FailInput(path, line, QString("no text field \"%1\"").arg(key));
    }
    return QString::fromStdString(it->get<std::string>());
}

int JsonInt(const json& object, const char* key, const QString& path, int line) {
    const auto it = object.is_object() ? object.find(key) : object.end();
    // A float such as 3.0 fails here, because only integer JSON numbers are accepted.
    if (!object.is_object() || it == object.end() || !it->is_number_integer()) {
        FailInput(path, line, QString("no integer field \"%1\"").arg(key));
    }
    return it->get<int>();
}
