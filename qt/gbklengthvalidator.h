#pragma once

#include <QValidator>

// Keeps a box within maxBytes bytes of GbkText, so that it holds at most maxBytes / 2 Chinese
// characters or maxBytes ASCII ones: of a longer paste it keeps the whole characters that fit,
// a combining mark never without its base.
class GbkLengthValidator : public QValidator {
    Q_OBJECT

public:
    explicit GbkLengthValidator(int maxBytes, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

private:
    int maxBytes;
};
