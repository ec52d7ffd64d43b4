#pragma once

#include <QString>
#include <stdexcept>

// The program's error hierarchy. Every error carries a user-readable message;
// what() gives it in UTF-8 for logs and test output.
class QuilletError : public std::runtime_error
{
public:
    explicit QuilletError(const QString &message);
    const QString &message() const noexcept { return m_message; }

private:
    QString m_message;
};

// A file that is not of the expected format; the message is shown to the user as is.
class WrongFormatXSError : public QuilletError
{
public:
    using QuilletError::QuilletError;
};

// A file of the program's own format that is damaged (cut short, an impossible count,
// not well-formed): callers tell it from a file of another program by its type.
class DamagedFileError : public WrongFormatXSError
{
public:
    using WrongFormatXSError::WrongFormatXSError;
};

// A named field or key that holds no value.
class MissingFieldError : public QuilletError
{
public:
    explicit MissingFieldError(const QString &field);
    const QString &field() const noexcept { return m_field; }

private:
    QString m_field;
};

// A value of the right kind but not acceptable (a text that is no number, a bad name).
class InvalidValueError : public QuilletError
{
public:
    using QuilletError::QuilletError;
};

// A position or index outside its list.
class OutOfRangeError : public QuilletError
{
public:
    using QuilletError::QuilletError;
};

// Bytes that the code page cannot decode.
class DecodeError : public InvalidValueError
{
public:
    using InvalidValueError::InvalidValueError;
};

// A file that cannot be opened, read or written. permissionDenied tells a refused
// access from any other input/output failure.
class FileError : public QuilletError
{
public:
    explicit FileError(const QString &message, bool permissionDenied = false)
        : QuilletError(message), m_permissionDenied(permissionDenied) {}
    bool permissionDenied() const noexcept { return m_permissionDenied; }

private:
    bool m_permissionDenied;
};
