<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ nav derīga peldošā komata vērtība</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Nederīga peldošā komata operācija</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Peldošā komata dalīšana ar nulli</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Peldošā komata pārpilde</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Informācija</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmas ikona</translation>
    </message>
    <message>
        <source>Tipplomat 2000 is a freeware program to show you how fast you could get drunk.</source>
        <translation>Tipplomat 2000 ir bezmaksas programma, kas parāda, cik ātri jūs varētu piedzerties.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Labi</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please enter your weight:</source>
        <translation>Ievadiet savu svaru:</translation>
    </message>
    <message>
        <source>Please enter the consummation duration:</source>
        <translation>Ievadiet dzeršanas ilgumu:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>h</translation>
    </message>
    <message>
        <source>drunk</source>
        <translation>reibums</translation>
    </message>
    <message>
        <source>blackouts</source>
        <translation>atmiņas robi</translation>
    </message>
    <message>
        <source>death</source>
        <translation>nāve</translation>
    </message>
    <message>
        <source>&amp;New Tipplomat</source>
        <translation>&amp;Jauns tests</translation>
    </message>
    <message>
        <source>Please enter the alcool pourcentage of the bottle:</source>
        <translation>Ievadiet alkohola saturu pudelē:</translation>
    </message>
    <message>
        <source>Please enter how much did you drink from this bottle:</source>
        <translation>Ievadiet, cik daudz izdzērāt no šīs pudeles:</translation>
    </message>
    <message>
        <source>litre(s)</source>
        <translation>l</translation>
    </message>
    <message>
        <source>C&amp;alculate now</source>
        <translation>Ap&amp;rēķināt</translation>
    </message>
    <message>
        <source>N&amp;ext Bottle</source>
        <translation>Vēl &amp;pudele</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Blood alcohol</source>
        <translation>Alkohols asinīs</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Result</source>
        <translation>Rezultāts</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Brīdinājums</translation>
    </message>
    <message>
        <source>No entry</source>
        <translation>Iebraukt aizliegts</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Labi</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>You can drive as long as you want to, without any problems. But remember a drink more and you will also have to much alcool in your blood. You have already %1 for thousand.</source>
        <translation>Varat braukt, cik ilgi vien vēlaties, bez jebkādām problēmām. Bet atcerieties: vēl viena glāzīte, un arī jums asinīs būs par daudz alkohola. Jūsu promiles jau ir %1.</translation>
    </message>
    <message>
        <source>You already have too much alcool in the blood to drive a car. But you can still take your bike to drive in town and to drink more. You have already %1 for thousand.</source>
        <translation>Auto vadīšanai jums asinīs jau ir par daudz alkohola. Bet ar riteni joprojām varat aizbraukt uz pilsētu un dzert tālāk. Jūsu promiles jau ir %1.</translation>
    </message>
    <message>
        <source>You are drunk now: leave the car and the bike where they are, and go home on foot or let a sober friend drive you. You have %1 for thousand.</source>
        <translation>Nu jau esat dzērumā: atstājiet auto un riteni, kur tie ir, un ejiet mājās kājām vai ļaujiet skaidram draugam jūs aizvest. Jūsu promiles: %1.</translation>
    </message>
    <message>
        <source>Hey, you can not know that you drunk so much, because you do not know anymore what happened then. You should have had a big blackout. You have %1 for thousand.</source>
        <translation>Hei, jūs nevarat zināt, ka tik daudz izdzērāt, jo vairs neatceraties, kas notika. Jums noteikti bija pamatīgi atmiņas robi. Jūsu promiles: %1.</translation>
    </message>
    <message>
        <source>Hey, do not play with this alcool meter. If you drunk so much you should be death now (please remark the should). You have %1 for thousand.</source>
        <translation>Hei, nespēlējieties ar šo alkometru. Ja izdzērāt tik daudz, jums jau vajadzētu būt pagalam (ievērojiet vārdu „vajadzētu“). Jūsu promiles: %1.</translation>
    </message>
    <message>
        <source>I think you are a current drinker and you have training in do this. You know it is not healthy do be so drunk, so make a break and wait some days to drink some other alcool. You have %1 for thousand.</source>
        <translation>Domāju, ka jūs dzerat regulāri un jums ir laba prakse. Jūs zināt, ka tā piedzerties nav veselīgi, tāpēc paņemiet dažu dienu pauzi, pirms atkal dzerat. Jūsu promiles: %1.</translation>
    </message>
</context>
<context>
    <name>tipplomat::GlyphButton</name>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Mēģināt vēlreiz</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Aizvērt</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Visi</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Palīdzība</translation>
    </message>
</context>
<context>
    <name>tipplomat::MainWindow</name>
    <message>
        <source>%1 per mille</source>
        <translation>Promiles: %1</translation>
    </message>
    <message>
        <source>%1. Bottle</source>
        <extracomment>The caption of the box around the current bottle&apos;s fields; %1 is the bottle&apos;s number.</extracomment>
        <translation>%1. pudele</translation>
    </message>
</context>
</TS>
