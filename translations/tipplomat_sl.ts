<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>»%1« ni veljavno število s plavajočo vejico</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Neveljavna operacija s plavajočo vejico</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Deljenje z nič pri plavajoči vejici</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Prekoračitev obsega pri plavajoči vejici</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Ikona programa</translation>
    </message>
    <message>
        <source>Tipplomat 2000 is a freeware program to show you how fast you could get drunk.</source>
        <translation>Tipplomat 2000 je brezplačen program, ki vam pokaže, kako hitro bi se lahko napili.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;V redu</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please enter your weight:</source>
        <translation>Vnesite svojo težo:</translation>
    </message>
    <message>
        <source>Please enter the consummation duration:</source>
        <translation>Vnesite, koliko časa ste pili:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>h</translation>
    </message>
    <message>
        <source>drunk</source>
        <translation>pijanost</translation>
    </message>
    <message>
        <source>blackouts</source>
        <translation>strgan film</translation>
    </message>
    <message>
        <source>death</source>
        <translation>smrt</translation>
    </message>
    <message>
        <source>&amp;New Tipplomat</source>
        <translation>&amp;Nov test</translation>
    </message>
    <message>
        <source>Please enter the alcool pourcentage of the bottle:</source>
        <translation>Vnesite vsebnost alkohola v steklenici:</translation>
    </message>
    <message>
        <source>Please enter how much did you drink from this bottle:</source>
        <translation>Vnesite, koliko ste popili iz te steklenice:</translation>
    </message>
    <message>
        <source>litre(s)</source>
        <translation>l</translation>
    </message>
    <message>
        <source>C&amp;alculate now</source>
        <translation>Iz&amp;računaj</translation>
    </message>
    <message>
        <source>N&amp;ext Bottle</source>
        <translation>Še &amp;steklenica</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Blood alcohol</source>
        <translation>Alkohol v krvi</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Result</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Opozorilo</translation>
    </message>
    <message>
        <source>No entry</source>
        <translation>Prepovedan promet v eni smeri</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;V redu</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>You can drive as long as you want to, without any problems. But remember a drink more and you will also have to much alcool in your blood. You have already %1 for thousand.</source>
        <translation>Vozite lahko, kolikor dolgo želite, brez težav. A ne pozabite: še en kozarec in tudi vi boste imeli preveč alkohola v krvi. Vaši promili so že %1.</translation>
    </message>
    <message>
        <source>You already have too much alcool in the blood to drive a car. But you can still take your bike to drive in town and to drink more. You have already %1 for thousand.</source>
        <translation>Za vožnjo z avtom imate v krvi že preveč alkohola. Lahko pa se s kolesom še vedno odpeljete v mesto in pijete naprej. Vaši promili so že %1.</translation>
    </message>
    <message>
        <source>You are drunk now: leave the car and the bike where they are, and go home on foot or let a sober friend drive you. You have %1 for thousand.</source>
        <translation>Zdaj ste pijani: pustite avto in kolo, kjer sta, in pojdite domov peš ali pa naj vas trezen prijatelj odpelje. Vaši promili: %1.</translation>
    </message>
    <message>
        <source>Hey, you can not know that you drunk so much, because you do not know anymore what happened then. You should have had a big blackout. You have %1 for thousand.</source>
        <translation>Hej, ne morete vedeti, da ste toliko popili, saj se ne spomnite več, kaj se je dogajalo. Gotovo se vam je pošteno strgal film. Vaši promili: %1.</translation>
    </message>
    <message>
        <source>Hey, do not play with this alcool meter. If you drunk so much you should be death now (please remark the should). You have %1 for thousand.</source>
        <translation>Hej, ne igrajte se s tem alkotestom. Če ste toliko popili, bi morali biti že mrtvi (bodite pozorni na »bi morali«). Vaši promili: %1.</translation>
    </message>
    <message>
        <source>I think you are a current drinker and you have training in do this. You know it is not healthy do be so drunk, so make a break and wait some days to drink some other alcool. You have %1 for thousand.</source>
        <translation>Mislim, da redno pijete in imate veliko prakse. Veste, da tako popivanje ni zdravo, zato si vzemite nekaj dni premora, preden spet kaj popijete. Vaši promili: %1.</translation>
    </message>
</context>
<context>
    <name>tipplomat::GlyphButton</name>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Poskusi znova</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zapri</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Vse</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moč</translation>
    </message>
</context>
<context>
    <name>tipplomat::MainWindow</name>
    <message>
        <source>%1 per mille</source>
        <translation>Promili: %1</translation>
    </message>
    <message>
        <source>%1. Bottle</source>
        <extracomment>The caption of the box around the current bottle&apos;s fields; %1 is the bottle&apos;s number.</extracomment>
        <translation>%1. steklenica</translation>
    </message>
</context>
</TS>
