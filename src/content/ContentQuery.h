#pragma once

#include <QString>
#include <QVariant>
#include <vector>

class ContentDatabase;

// A field of the current row: null reads as "" or 0.
class ContentField {
  public:
    explicit ContentField(const QVariant& value) : value_(value) {}
    QString AsString() const;
    int AsInteger() const;

  private:
    QVariant value_;
};

// The one query of the reader: set the statement, open, walk, close.
// Field names are matched ignoring case. Statement failures raise ContentError.
class ContentQuery {
  public:
    explicit ContentQuery(ContentDatabase& database);

    void SetSQL(const QString& sql);  // replaces the statement; an open result is closed
    QString SQL() const { return sql_; }
    void Open();
    bool Eof() const;
    void Next();
    ContentField FieldByName(const QString& name) const;
    ContentField Fields(int number) const;  // 1-based column number
    int RecordCount() const;
    void Close();
    bool Active() const { return active_; }

    // Doubles single quotes, for text joined into a quoted literal.
    static QString Quote(const QString& text);

  private:
    ContentDatabase& db_;
    QString sql_;
    QStringList columns_;
    std::vector<std::vector<QVariant>> rows_;
    size_t row_ = 0;
    bool active_ = false;
};
