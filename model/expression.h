#pragma once

#include <QChar>
#include <QString>

// One expression: first term (Zenkou) and second term (Koukou), each split into the
// digits before (Sei) and after (Shou) its point. The typed copy and the working copy
// share this type; Text and ByougaYokyu matter only in the typed copy.
struct Expression {
    QString Text;
    QString ZenkouSei;
    QString ZenkouShou;
    int ZenkouSeiKeta = 0;
    int ZenkouShouKeta = 0;
    QString KoukouSei;
    QString KoukouShou;
    int KoukouSeiKeta = 0;
    int KoukouShouKeta = 0;
    QChar Enzanshi = u'!';
    int MaxSeiKeta = 0;
    int MaxShouKeta = 0;
    int MaxKeta = 0;
    int ByougaYokyu = 0;
};
