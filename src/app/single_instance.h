#pragma once
// One running configurator per user: a lock file in the user's runtime
// directory, which only that user can write, so nobody else can hold it.
#include <QLockFile>
#include <QString>
#include <memory>

class SingleInstance {
public:
    SingleInstance();
    // True when this process holds the lock; false when another instance does.
    bool acquired() const { return acquired_; }
    // Where the lock lives.
    static QString lockPath();

private:
    std::unique_ptr<QLockFile> lock_;
    bool acquired_ = false;
};
