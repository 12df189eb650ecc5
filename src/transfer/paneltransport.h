#pragma once
#include <QString>

#include <functional>
#include <memory>

// One way of moving bytes to a panel: the seven operations the download speaks through.
// A back end bounds every read by its own time-out, so a silent panel cannot hold the
// download thread for ever.
class PanelTransport
{
public:
    virtual ~PanelTransport() = default;

    // 1 when every byte was written.
    virtual int writeRaw(const char *data, int length) = 0;
    // Bytes received into buffer (> 0), or 0 / negative when nothing came in time.
    virtual int readRaw(char *buffer, int size) = 0;
    virtual void clearOutBuffer() = 0;
    virtual void disconnect() = 0;
    virtual void connect() = 0;
    // Non-zero while a panel is connected.
    virtual int isConnected() = 0;
    virtual void init() = 0;
};

// The default back end: no USB panel can be reached from this machine.
class NoDeviceTransport : public PanelTransport
{
public:
    int writeRaw(const char *, int) override { return 0; }
    int readRaw(char *, int) override { return 0; }
    void clearOutBuffer() override {}
    void disconnect() override {}
    void connect() override {}
    int isConnected() override { return 0; }
    void init() override {}
};

// The transports by model family, and the pause between two connection attempts.
namespace PanelTransports {

enum Family { OldPlatform = 0, NewPlatform = 1 };

std::shared_ptr<PanelTransport> forFamily(Family family);
// Tests put a fake panel in place; nullptr restores the no-device default.
void setTransport(Family family, std::shared_ptr<PanelTransport> transport);

// Sleeps between connection attempts (100 ms each); tests make it instant.
using RetrySleep = std::function<void(int milliseconds)>;
void setRetrySleep(RetrySleep sleep);
void retrySleep(int milliseconds);

} // namespace PanelTransports
