#pragma once

#include <QValidator>

#include <optional>

// What an edit box takes of typing and pasting: of a paste, the text up to its first line break,
// as a one-line box takes it; with maxBytes, no more than fits in that many bytes of GbkText, so
// that the box holds at most maxBytes / 2 Chinese characters or maxBytes ASCII ones, in whole
// characters, a combining mark never without its base.
class EditBoxInput : public QValidator {
    Q_OBJECT

public:
    explicit EditBoxInput(std::optional<int> maxBytes, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

private:
    std::optional<int> maxBytes;
};
