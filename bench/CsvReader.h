// The forward CSV reader of the merge benchmarks (records.csv of
// bench/merge_print/make_job.py).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace benchcsv {

// A forward CSV reader over a file (RFC 4180: comma separated, fields in
// double quotes may hold commas, line breaks and doubled quotes; lines end in
// LF or CRLF).
class CsvReader {
public:
    ~CsvReader() { Close(); }

    bool Open(const std::string &path)
    {
        Close();
        file_ = std::fopen(path.c_str(), "rb");
        pos_ = len_ = 0;
        return file_ != nullptr;
    }
    void Close()
    {
        if (file_)
            std::fclose(file_);
        file_ = nullptr;
    }

    // The next record's fields; false at the end of the file. An empty line
    // is no record.
    bool Next(std::vector<std::string> &fields)
    {
        fields.clear();
        for (;;) {
            int c = Get();
            if (c < 0)
                return false;
            if (c == '\n')
                continue;
            if (c == '\r') {
                if (Peek() == '\n')
                    Get();
                continue;
            }
            Unget();
            break;
        }
        std::string field;
        for (;;) {
            field.clear();
            int c = Get();
            if (c == '"') {
                for (;;) {
                    c = Get();
                    if (c < 0)
                        break;
                    if (c == '"') {
                        if (Peek() == '"') {
                            Get();
                            field += '"';
                            continue;
                        }
                        break;
                    }
                    field += static_cast<char>(c);
                }
                // Anything between the closing quote and the separator is
                // kept as it stands.
                for (c = Get(); c >= 0 && c != ',' && c != '\n' && c != '\r'; c = Get())
                    field += static_cast<char>(c);
            } else {
                for (; c >= 0 && c != ',' && c != '\n' && c != '\r'; c = Get())
                    field += static_cast<char>(c);
            }
            fields.push_back(field);
            if (c == ',')
                continue;
            if (c == '\r' && Peek() == '\n')
                Get();
            return true;
        }
    }

private:
    int Get()
    {
        if (pos_ == len_) {
            if (!file_)
                return -1;
            len_ = std::fread(buf_, 1, sizeof buf_, file_);
            pos_ = 0;
            if (len_ == 0)
                return -1;
        }
        return static_cast<unsigned char>(buf_[pos_++]);
    }
    int Peek()
    {
        const int c = Get();
        if (c >= 0)
            Unget();
        return c;
    }
    void Unget() { --pos_; } // only right after a Get that returned a byte

    std::FILE *file_ = nullptr;
    char buf_[1 << 16];
    size_t pos_ = 0, len_ = 0;
};

} // namespace benchcsv
