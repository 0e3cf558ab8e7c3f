// SPDX-License-Identifier: MIT
#include "QtSerialPort.h"

#include "DeviceNode.h"
#include "IoDeviceWait.h"
#include "NetworkAddress.h"
#include "PortErrors.h"

#include <QFile>
#include <QSerialPort>

#include <cmath>

namespace comms {

QtSerialPort::QtSerialPort() : port_(std::make_unique<QSerialPort>()) {}

QtSerialPort::~QtSerialPort() = default;

PortError QtSerialPort::failure(PortError code)
{
    lastError_ = code;
    return code;
}

PortError QtSerialPort::mapPortError() const
{
    switch (port_->error()) {
    case QSerialPort::NoError: return kPortOk;
    case QSerialPort::DeviceNotFoundError: return kPortNoDevice;
    case QSerialPort::PermissionError:
        // Qt reports a lock held by another program as a permission error too.
        if (!device_.empty() && MayReadAndWrite(device_))
            return kPortBusy;
        return kPortAccessDenied;
    case QSerialPort::OpenError: return kPortBusy;
    case QSerialPort::NotOpenError: return kPortNotOpen;
    case QSerialPort::TimeoutError: return kPortTimeout;
    case QSerialPort::ResourceError: return kPortHungUp;
    case QSerialPort::WriteError:
    case QSerialPort::ReadError:
        // An adapter pulled out, or a far end that closed, takes its device with it.
        return NodeExists(device_) ? kPortIoError : kPortHungUp;
    default: return kPortUnknownError;
    }
}

PortError QtSerialPort::open(const std::string &device, int baud)
{
    close();
    device_ = device;
    lastError_ = kPortOk;
    if (device.empty())
        return failure(kPortNoDevice);
    // "tcp://..." is a device server's address in a form we do not speak,
    // not a file that happens to be missing.
    if (HasScheme(device))
        return failure(kPortBadAddress);
    if (baud <= 0)
        return failure(kPortBadBaudRate);
    // The name is opened as the bytes it is: a link named with bytes that
    // are not UTF-8 still leads to its device.
    switch (KindOfNode(device)) {
    case NodeKind::Missing: return failure(kPortNoDevice);
    case NodeKind::SomethingElse: return failure(kPortNotSerial);
    case NodeKind::Character: break;
    }
    if (!MayReadAndWrite(device))
        return failure(kPortAccessDenied);
    // The lock is named after the device itself, so a /dev/serial/by-id
    // link and the device it points at are one port, not two.
    const std::optional<std::string> real = RealNodePath(device);
    if (!real)
        return failure(kPortNoDevice);
    const QString portName = QFile::decodeName(QByteArray::fromStdString(*real));
    port_->setPortName(portName);
    port_->setBaudRate(baud);
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(QSerialPort::NoParity);
    port_->setStopBits(QSerialPort::OneStop);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    port_->setReadBufferSize(512);
    if (!port_->open(QIODevice::ReadWrite)) {
        const PortError code = mapPortError();
        // Qt has no word for a character device that is no terminal (/dev/null).
        return failure(code == kPortUnknownError && !IsTerminalOrUnknown(device) ? kPortNotSerial : code);
    }
    if (port_->baudRate() != baud) {
        port_->close();
        return failure(kPortBadBaudRate);
    }
    return kPortOk;
}

void QtSerialPort::close()
{
    if (port_->isOpen())
        port_->close();
}

bool QtSerialPort::isOpen() const
{
    return port_->isOpen();
}

void QtSerialPort::setTimeout(double seconds)
{
    timeoutMs_ = static_cast<int>(std::lround(seconds * 1000.0));
}

void QtSerialPort::flushInput()
{
    if (port_->isOpen())
        port_->clear(QSerialPort::Input);
}

void QtSerialPort::flushOutput()
{
    if (port_->isOpen())
        port_->clear(QSerialPort::Output);
}

int QtSerialPort::write(const char *data, int length)
{
    if (!port_->isOpen()) {
        failure(kPortNotOpen);
        return 0;
    }
    port_->clearError();
    if (port_->write(data, length) < 0) {
        failure(mapPortError());
        return 0;
    }
    DrainWrites(*port_, timeoutMs_);
    const int written = length - static_cast<int>(port_->bytesToWrite());
    if (written != length)
        failure(port_->error() == QSerialPort::TimeoutError ? kPortWriteTimeout : mapPortError());
    return written;
}

// True when bytes came within the time-out; false on a time-out or a port
// error (left in port_->error()).
bool QtSerialPort::waitForBytes()
{
    ByteWaitHooks hooks;
    hooks.broken = [this] {
        const auto e = port_->error();
        return e != QSerialPort::NoError && e != QSerialPort::TimeoutError;
    };
    hooks.rearm = [this] {
        port_->clearError();
        // A read buffer that once filled stops the port's read notifier;
        // setting the buffer's size arms it again, so the reply's bytes
        // wake the wait.
        port_->setReadBufferSize(port_->readBufferSize());
    };
    return WaitForBytes(*port_, timeoutMs_, wait_, hooks);
}

PortError QtSerialPort::readByte(unsigned char *byte)
{
    if (!port_->isOpen())
        return failure(kPortNotOpen);
    if (port_->bytesAvailable() == 0) {
        port_->clearError();
        if (!waitForBytes() || port_->bytesAvailable() == 0) {
            const PortError code = mapPortError();
            return failure(code == kPortTimeout || code == kPortOk ? kPortTimeout : code);
        }
    }
    char c = 0;
    if (!port_->getChar(&c))
        return failure(mapPortError() != kPortOk ? mapPortError() : kPortIoError);
    *byte = static_cast<unsigned char>(c);
    return kPortOk;
}

} // namespace comms
