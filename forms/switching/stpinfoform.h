#pragma once

#include "framework/featureform.h"

class QComboBox;
class QLineEdit;

// The spanning tree information settings: the STP version and the bridge timers, the forwarding of BPDUs
// and the NNI BPDU address. Set checks the fields and the two timer relations first (stptimers.h) and
// reports a refusal in the status bar; mstp writes no bridge hello time, so its edit is off and empty
// then, and with stp or rstp it shows the hello time read and writes what it shows. When the version was
// changed while the spanning tree algorithm is enabled and the switch still reports the old version, a
// progress is shown while the change takes effect. Every read and write holds the dialog until answered.
class TSTP_Info : public TFeatureForm {
    Q_OBJECT
public:
    explicit TSTP_Info(QWidget* owner);

    FeatureRequest* VersionRequest = nullptr;
    FeatureRequest* AlgorithmStateRequest = nullptr;
    FeatureRequest* EditorRequest = nullptr;

    void BT_SetClick();
    // The hello time edit for the version chosen.
    void ApplyHelloTimeRule(const QString& version);

private:
    QLineEdit* helloTime_ = nullptr;
    QComboBox* version_ = nullptr;
    // The hello time as last read, shown again when a version that writes it is chosen.
    QString helloTimeRead_;
};
