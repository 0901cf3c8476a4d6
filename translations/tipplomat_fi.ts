<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>”%1” ei ole kelvollinen liukuluku</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Virheellinen liukulukuoperaatio</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Liukulukujen jako nollalla</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Liukulukuylivuoto</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Ohjelman kuvake</translation>
    </message>
    <message>
        <source>Tipplomat 2000 is a freeware program to show you how fast you could get drunk.</source>
        <translation>Tipplomat 2000 on ilmaisohjelma, joka näyttää, kuinka nopeasti voisit humaltua.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please enter your weight:</source>
        <translation>Syötä painosi:</translation>
    </message>
    <message>
        <source>Please enter the consummation duration:</source>
        <translation>Syötä juomisen kesto:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>h</translation>
    </message>
    <message>
        <source>drunk</source>
        <translation>humala</translation>
    </message>
    <message>
        <source>blackouts</source>
        <translation>muistikatko</translation>
    </message>
    <message>
        <source>death</source>
        <translation>kuolema</translation>
    </message>
    <message>
        <source>&amp;New Tipplomat</source>
        <translation>&amp;Uusi testi</translation>
    </message>
    <message>
        <source>Please enter the alcool pourcentage of the bottle:</source>
        <translation>Syötä pullon alkoholiprosentti:</translation>
    </message>
    <message>
        <source>Please enter how much did you drink from this bottle:</source>
        <translation>Syötä, kuinka paljon joit tästä pullosta:</translation>
    </message>
    <message>
        <source>litre(s)</source>
        <translation>l</translation>
    </message>
    <message>
        <source>C&amp;alculate now</source>
        <translation>&amp;Laske nyt</translation>
    </message>
    <message>
        <source>N&amp;ext Bottle</source>
        <translation>Lisää &amp;pullo</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Tietoja</translation>
    </message>
    <message>
        <source>Blood alcohol</source>
        <translation>Veren alkoholipitoisuus</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Result</source>
        <translation>Tulos</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>No entry</source>
        <translation>Kielletty ajosuunta</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>You can drive as long as you want to, without any problems. But remember a drink more and you will also have to much alcool in your blood. You have already %1 for thousand.</source>
        <translation>Voit ajaa niin kauan kuin haluat ilman mitään ongelmia. Mutta muista: vielä yksi juoma, niin sinullakin on liikaa alkoholia veressä. Promillelukemasi on jo %1.</translation>
    </message>
    <message>
        <source>You already have too much alcool in the blood to drive a car. But you can still take your bike to drive in town and to drink more. You have already %1 for thousand.</source>
        <translation>Sinulla on jo liikaa alkoholia veressä autolla ajamiseen. Mutta pyörällä pääset vielä kaupunkiin juomaan lisää. Promillelukemasi on jo %1.</translation>
    </message>
    <message>
        <source>You are drunk now: leave the car and the bike where they are, and go home on foot or let a sober friend drive you. You have %1 for thousand.</source>
        <translation>Olet nyt humalassa: jätä auto ja pyörä paikoilleen ja kävele kotiin tai pyydä selvä kaveri kuskiksi. Promillelukemasi on %1.</translation>
    </message>
    <message>
        <source>Hey, you can not know that you drunk so much, because you do not know anymore what happened then. You should have had a big blackout. You have %1 for thousand.</source>
        <translation>Hei, et voi tietää juoneesi noin paljon, koska et enää muista, mitä tapahtui. Sinulla on täytynyt olla kunnon muistikatko. Promillelukemasi on %1.</translation>
    </message>
    <message>
        <source>Hey, do not play with this alcool meter. If you drunk so much you should be death now (please remark the should). You have %1 for thousand.</source>
        <translation>Hei, älä leiki tällä alkoholimittarilla. Jos joit noin paljon, sinun pitäisi olla nyt kuollut (huomaa sana ”pitäisi”). Promillelukemasi on %1.</translation>
    </message>
    <message>
        <source>I think you are a current drinker and you have training in do this. You know it is not healthy do be so drunk, so make a break and wait some days to drink some other alcool. You have %1 for thousand.</source>
        <translation>Luulen, että olet tottunut juoja ja sinulla on paljon harjoitusta. Tiedät, ettei näin kova humala ole terveellistä, joten pidä muutaman päivän tauko ennen kuin juot taas. Promillelukemasi on %1.</translation>
    </message>
</context>
<context>
    <name>tipplomat::GlyphButton</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Yritä uudelleen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sulje</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Kaikki</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
</context>
<context>
    <name>tipplomat::MainWindow</name>
    <message>
        <source>%1 per mille</source>
        <translation>Promillelukema %1</translation>
    </message>
    <message>
        <source>%1. Bottle</source>
        <extracomment>The caption of the box around the current bottle&apos;s fields; %1 is the bottle&apos;s number.</extracomment>
        <translation>%1. pullo</translation>
    </message>
</context>
</TS>
